// Objects that play a clip on their way in or out.
#pragma once

#include "engine/animation/Animation.h"
#include "game/Prelude.h"

namespace glimmets
{

class UIAnimatedContainer : public Component
{
public:
    static void Describe(Type<UIAnimatedContainer>& type);

    /// Plays the closing clip and then hides; never within this call.
    void Close();
    void Hide() { GetObject().SetActive(false); }

    Handle<AnimationClip> onOpen;
    Handle<AnimationClip> onClose;

private:
    void Awake() override { animComponent = GetComponent<Animation>(); }
    void OnEnable() override { Play(onOpen); }
    /// Answers the seconds it will take.
    float Play(const Handle<AnimationClip>& clip);

    Handle<Animation> animComponent;
};

class UIGenericOutroHandler : public Component
{
public:
    static void Describe(Type<UIGenericOutroHandler>& type);

    void PlayOutroAndHideObject();
    void HideNow();

    Handle<Animation> animationComponent;
    Handle<AnimationClip> outroAnim;
    bool waitingForOutro = false;

private:
    void Update() override;
};

} // namespace glimmets
