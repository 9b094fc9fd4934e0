#pragma once

#include "engine/animation/Animation.h"
#include "game/foundation/EventManager.h"
#include "game/fx/animation/AnimationEventData.h"

namespace glimmets
{

// Chains a screen's animations without code: it plays a clip once certain notifications have all come, and the clip
// announces moments that other such components wait for. Entries and clips are paired by position.
class AnimationEventComponent : public Component
{
public:
    static void Describe(Type<AnimationEventComponent>& type);

    void Awake() override;
    void OnDestroy() override;

    void ReceiveEvent(const std::string& eventName, const EventArgs* payload);
    void SendEvent(const AnimationOutputEvent& outputEvent);

    // The object stays switched off until one of its sequences starts.
    bool awakeOnEvent = false;
    std::vector<AnimationEventData> eventData;

private:
    // Answers whether any entry got a clip.
    bool PairEntriesWithClips();
    void InitiateAnimationSequence();
    void ExecuteAnimation(const AnimationEventData& animData);
    void PendOutgoingEvent(AnimationOutputEvent& outputEvent);

    Handle<Animation> animationComponent;
    const AnimationEventData* pendingAnimData = nullptr;
};

} // namespace glimmets
