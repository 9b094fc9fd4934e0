// Adds one volley after each launch to a hero's or a villain's idle.
#pragma once

#include "game/fx/animation/states/AnimationQueries.h"
#include "game/fx/animation/states/IdleStates.h"

namespace glimmets
{

// Opens a window for Attack at the launch and closes it at the turn's end. Idle is a template
// parameter, so inherited members need this-> or Idle:: to be found.
template <class Idle>
class BlasterIdle : public Idle
{
protected:
    void SubscribeToEvents() override
    {
        Idle::SubscribeToEvents();
        this->template SubscribeToDirectEvent<ActorEvents::ActorPostLaunch>([this] { isPostLaunchState = true; });
        this->template SubscribeToDirectEvent<ActorEvents::ActorTurnEnd>([this] { isPostLaunchState = false; });
    }

    void OnEnter() override
    {
        Idle::OnEnter();
        // Coming back from the attack closes the window, which keeps it to one volley.
        isPostLaunchState = false;
    }

    // The attack goes before everything the wrapped idle would decide.
    AnimStateID OnUpdate() override { return IsDoingBasicAttack() ? AnimStateID::Attack : Idle::OnUpdate(); }

private:
    bool IsDoingBasicAttack() const
    {
        return isPostLaunchState && AnimationQueries::HasBasicAttackTarget(*this->actor);
    }

    bool isPostLaunchState = false;
};

} // namespace glimmets
