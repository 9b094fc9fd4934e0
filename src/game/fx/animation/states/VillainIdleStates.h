// How villains, bosses and turrets rest.
#pragma once

#include "game/fx/animation/states/BlasterIdle.h"

namespace glimmets
{

class AnimationState_Idle_Villain : public AnimationState_Idle_Glimmet
{
protected:
    void SubscribeToEvents() override;
    void OnEnter() override;
    // Protected, like the two above, because derived idles call these by name to keep the
    // villain's behaviour.
    AnimStateID OnUpdate() override;

private:
    bool isRelocating = false;
};

// Only a boss has a death to act out, and that comes before all else.
template <class Idle>
class BossIdle : public Idle
{
private:
    // The wrapped idle is not consulted at all while dying, so a pending move or attack cannot
    // delay the death. The base depends on the template argument, hence the explicit this.
    AnimStateID OnUpdate() override { return this->StateMachine().IsDying() ? AnimStateID::Death : Idle::OnUpdate(); }
};

using AnimationState_Idle_Villain_Blaster = BlasterIdle<AnimationState_Idle_Villain>;
using AnimationState_Idle_Boss = BossIdle<AnimationState_Idle_Villain>;
using AnimationState_Idle_Boss_Blaster = BossIdle<AnimationState_Idle_Villain_Blaster>;

class AnimationState_Idle_Tesla : public AnimationState_Idle_Villain
{
private:
    // The coil and the sentinel both rule out moving.
    bool CanMove() const override { return false; }
    void SubscribeToEvents() override;
    void OnEnter() override;
    AnimStateID OnUpdate() override;
    void OnLaunch();

    // Set by OnLaunch, cleared on entry, and checked before the villain's own flags.
    bool isBeginningAttack = false;
};

class AnimationState_Idle_Sentinel : public AnimationState_Idle_Glimmet
{
protected:
    // Open to the mortar, which extends these subscriptions. The other overrides stay private.
    void SubscribeToEvents() override;

private:
    bool CanMove() const override { return false; }
    void OnEnter() override;
    AnimStateID OnUpdate() override;
    void OnLaunch();
    bool IsBeginningBasicAttack() const;

    // Not enough for an attack by itself: IsBeginningBasicAttack also wants a target.
    bool isBeginningAttack = false;
    bool failedToFindShot = false;
};

class AnimationState_Idle_Mortar : public AnimationState_Idle_Sentinel
{
private:
    void SubscribeToEvents() override;
};

} // namespace glimmets
