// How heroes rest: ready for their abilities and the next stage, and moved by every death in the arena.
#pragma once

#include "game/fx/animation/states/BlasterIdle.h"

namespace glimmets
{

class AnimationState_Idle_Hero : public AnimationState_Idle_Glimmet
{
protected:
    void OnInitialize() override;
    void OnShutdown() override;
    void SubscribeToEvents() override;
    void OnEnter() override;
    AnimStateID OnUpdate() override;

private:
    void OnAbilityInitiated();
    void OnAbilityExecute();
    void OnAnyDeath(const ActorEvent& event);

    // An ability may be set off while the hero is in another state, winding up for a shot for one; these wait until
    // the idle can hand over.
    bool isDoingGlamourShot = false;
    bool isRelocating = false;
    bool isEnteringNewStage = false;
    bool isCelebratingDeath = false;
    bool isMourningDeath = false;
};

using AnimationState_Idle_Blaster = BlasterIdle<AnimationState_Idle_Hero>;

} // namespace glimmets
