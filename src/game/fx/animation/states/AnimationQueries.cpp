/*
 * Gathers what the animation states ask about an actor, its battle and the upgrade screen. Nothing
 * is stored here: each call reads the present state, so two calls in one frame may differ if the
 * game changes between them. The small queries build on each other: the wind-up check rests on the
 * launch power, the failed shot on the planned one, and the questions about abilities on the
 * selection component.
 */
#include "game/fx/animation/states/AnimationQueries.h"

#include "game/abilities/shooting/BlasterReactionData.h"
#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/aiming/ai/Brain.h"
#include "game/aiming/launch/LaunchDataComponent.h"
#include "game/aiming/states/AimActorState.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/heroes/detail/upgrades/HeroUpgradeSequence.h"

namespace glimmets::AnimationQueries
{

float LaunchPower(const Actor& actor)
{
    const auto* launchData = actor.Data().TryGet<LaunchDataComponent>();
    return launchData ? launchData->currentPower : 0;
}

bool IsWindingUp(const Actor& actor)
{
    // Power alone is not enough, nor is selection: the actor must have both. Checking the power
    // first spares an actor at rest the arena lookup.
    if (LaunchPower(actor) <= 0)
        return false;
    const auto arena = GameStateManager::ActiveArenaData();
    return arena && arena->turnData.CurrentlySelected().Get() == &actor;
}

bool IsTargeted(const Actor& actor)
{
    // Compares names, not identities, so actors that share the targeted name would all answer yes.
    return actor.Name() == GameStates::Arena::Common::AimActorState::TargetedActorName();
}

bool IsFrozen(const Actor& actor)
{
    const StatusEffectCollection* statusEffects = actor.StatusEffects();
    return statusEffects && statusEffects->HasStatusEffect<FrozenStatusEffect>();
}

bool IsHeavilyInjured(const Actor& actor)
{
    const auto* health = actor.Data().TryGet<HealthDataComponent>();
    return health && health->IsHeavilyInjured();
}

bool WonBattle(const Handle<Actor>& actor)
{
    const auto arena = GameStateManager::ActiveArenaData();
    // Without an arena the result is NONE, which matches neither side below. WIN and LOSE are told
    // from the player's side, so an enemy has won when the result is LOSE.
    const EBattleResult result = arena ? arena->stateData.battleResult : EBattleResult::NONE;
    return (result == EBattleResult::WIN && ActorUtils::IsActorPlayerOwned(actor)) ||
           (result == EBattleResult::LOSE && ActorUtils::IsActorEnemyOwned(actor));
}

std::optional<Shot> PlannedShot(const Actor& actor)
{
    const Brain* brain = actor.GetBrain();
    // Each link is tested before the next is followed. An empty result means that no shot has been
    // worked out, while a Shot with isValid false means that one was sought and not found.
    if (!brain || !brain->HasIntent() || !brain->GetIntent().ShotResult())
        return std::nullopt;
    const ShotCalculationResult& result = *brain->GetIntent().ShotResult();
    return Shot{result.PositionToAimAt, result.hasValidShot};
}

bool FailedToFindShot(const Actor& actor)
{
    const std::optional<Shot> shot = PlannedShot(actor);
    // False as well when nothing has been planned, so an actor without a brain never counts as
    // having failed.
    return shot && !shot->isValid;
}

const SelectedAbilityDataComponent* AbilitySelection(const Actor& actor)
{
    return actor.Data().TryGet<SelectedAbilityDataComponent>();
}

bool IsPrimaryAbilitySelected(const Actor& actor)
{
    const auto* selection = AbilitySelection(actor);
    return selection && selection->IsCurrentPrimaryTriggeredAbility();
}

AnimStateID SelectedAbilityState(const Actor& actor)
{
    // This has no answer for "neither": a missing selection or a selected default ability also
    // gives the secondary state. A caller that must tell these apart has to ask
    // IsCurrentATriggeredAbility first.
    return IsPrimaryAbilitySelected(actor) ? AnimStateID::PrimaryTriggeredAbility
                                           : AnimStateID::SecondaryTriggeredAbility;
}

bool DoesSelectedAbilityMoveAttacker(const Actor& actor)
{
    const auto* selection = AbilitySelection(actor);
    // The test for a triggered ability comes first, so the targeting data of a default ability is
    // never consulted.
    return selection && selection->IsCurrentATriggeredAbility() &&
           selection->CurrentAbilityData()->AbilityXml().TargetingData().doesAttackerMove;
}

const BlasterReactionData* CurrentVolley(const Actor& actor)
{
    Handle<IAbilityDataComponent> ability;
    // The inventory is a fallback only for an actor without a selection component. If a selection
    // exists but its ability has no volley, the answer is null, not the default ability's volley.
    if (const auto* selection = AbilitySelection(actor))
        ability = selection->CurrentAbilityData();
    else if (const auto* inventory = actor.Data().TryGet<AbilityInventoryDataComponent>())
        ability = inventory->DefaultAbilityData();
    auto* provider = dynamic_cast<IBlasterReactionDataProvider*>(ability.Get());
    return provider ? &provider->BlasterData() : nullptr;
}

bool HasBasicAttackTarget(const Actor& actor)
{
    // A triggered ability may bring a volley of its own, which must not pass for a basic attack.
    if (const auto* selection = AbilitySelection(actor); selection && selection->IsCurrentATriggeredAbility())
        return false;
    const BlasterReactionData* volley = CurrentVolley(actor);
    return volley && volley->Target();
}

std::optional<AnimStateID> UpgradeRequest()
{
    using Request = HeroUpgradeSequence::HeroAnimationRequestType;
    // Asked before Instance, so that the query itself does not reach for a sequence that is not
    // there.
    if (!HeroUpgradeSequence::Exists())
        return std::nullopt;
    switch (HeroUpgradeSequence::Instance().HeroAnimationRequest())
    {
    case Request::Idle:
        return AnimStateID::Idle;
    case Request::StarUp:
        return AnimStateID::StarUp;
    case Request::EvoUp:
        return AnimStateID::EvoUp;
    case Request::EvoUpTransition:
        // Leaves the switch for the NONE below. That is an answer, unlike nullopt: HeldStates.cpp
        // takes it as an upgrade still under way.
        break;
    }
    return AnimStateID::NONE;
}

ActorModel* ModelOf(const Actor& actor)
{
    // Uses Get where the other component lookups here use TryGet, so it is meant for actors that
    // have an AppearanceDataComponent.
    return actor.Data().Get<AppearanceDataComponent>().Model();
}

} // namespace glimmets::AnimationQueries
