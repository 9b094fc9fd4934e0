// The counter that follows an enemy and shows the turns left until its primary triggered ability is ready. The battle
// waits while it animates.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"
#include "game/battle/model/BattleWait.h"

namespace glimmets
{

class Actor;
class ITriggeredAbilityDataComponent;
struct ActorEvent;

class ActorAbilityCooldownUIController : public Component
{
public:
    static void Describe(Type<ActorAbilityCooldownUIController>& type);

    // It stays hidden for an actor without such an ability.
    void Initialize(const Handle<Actor>& owner);
    void Shutdown();
    const Handle<Actor>& FollowedActor() const { return actor; }

private:
    void LateUpdate() override;
    void OnAdvanceCooldown();
    void OnAbilityInitiated(const ActorEvent& event);
    void OnActorDeath() { animator->SetBool("Active", false); }
    void OnCounterAnimationStart() { battleWait.Hold(); }
    void OnCounterAnimationEnd() { battleWait.Release(); }
    void ShowRemainingCooldown();
    void ShowRecharging(int turns);

    Handle<Animator> animator;
    Handle<Label> countdownLabel;
    Handle<Actor> actor;
    Handle<ITriggeredAbilityDataComponent> primaryTriggeredAbilityData;
    BattleWait battleWait;
};

} // namespace glimmets
