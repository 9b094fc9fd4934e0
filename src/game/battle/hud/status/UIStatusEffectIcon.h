// One status effect over an actor's head, in a ring that counts its turns. The battle waits while it animates.
#pragma once

#include "engine/animation/Animation.h"
#include "game/battle/model/BattleWait.h"
#include "game/ui/displays/Meters.h"

namespace glimmets
{

class UIStatusEffectIcon : public Component
{
public:
    enum class State
    {
        Idle,
        MeterAnimating,
        OutroAnimating,
        Off
    };

    static void Describe(Type<UIStatusEffectIcon>& type);

    // An effect without a duration ignores ticks, and stays until it is ended.
    void SetStatusEffect(std::type_index statusEffectType, int duration);
    void IncrementMeter();
    void End();
    void Shutdown();
    bool StatusEffectIsActive() const { return isPermanent || !durationMeter->MeterIsFull(); }

    void Update() override;

    Event<Handle<UIStatusEffectIcon>> OnIconFinished;

private:
    void PlayOutro();

    Handle<SpriteWidget> statusIcon;
    Handle<UISegmentedCircleMeter> durationMeter;
    Handle<Animation> animComponent;
    Handle<AnimationClip> outroAnim;
    State currentState = State::Idle;
    bool isPermanent = false;
    BattleWait battleWait;
};

} // namespace glimmets
