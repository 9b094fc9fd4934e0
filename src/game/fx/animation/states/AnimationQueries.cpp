#include "game/fx/animation/states/AnimationQueries.h"

#include "game/abilities/shooting/BlasterReactionData.h"
#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets::AnimationQueries
{

float LaunchPower(const Actor&)
{
    // TODO(wire): the currentPower of the actor's LaunchDataComponent, if it has one
    return 0;
}

bool IsWindingUp(const Actor& actor)
{
    if (LaunchPower(actor) <= 0)
        return false;
    const auto arena = GameStateManager::ActiveArenaData();
    return arena && arena->turnData.CurrentlySelected().Get() == &actor;
}

bool IsTargeted(const Actor&)
{
    // TODO(wire): compare the actor's name with AimActorState::TargetedActorName
    return false;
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
    const EBattleResult result = arena ? arena->stateData.battleResult : EBattleResult::NONE;
    return (result == EBattleResult::WIN && ActorUtils::IsActorPlayerOwned(actor)) ||
           (result == EBattleResult::LOSE && ActorUtils::IsActorEnemyOwned(actor));
}

std::optional<Shot> PlannedShot(const Actor&)
{
    // TODO(wire): the ShotResult of the Intent of the actor's Brain
    return std::nullopt;
}

bool FailedToFindShot(const Actor& actor)
{
    const std::optional<Shot> shot = PlannedShot(actor);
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
    return IsPrimaryAbilitySelected(actor) ? AnimStateID::PrimaryTriggeredAbility
                                           : AnimStateID::SecondaryTriggeredAbility;
}

bool DoesSelectedAbilityMoveAttacker(const Actor& actor)
{
    const auto* selection = AbilitySelection(actor);
    return selection && selection->IsCurrentATriggeredAbility() &&
           selection->CurrentAbilityData()->AbilityXml().TargetingData().doesAttackerMove;
}

const BlasterReactionData* CurrentVolley(const Actor& actor)
{
    Handle<IAbilityDataComponent> ability;
    if (const auto* selection = AbilitySelection(actor))
        ability = selection->CurrentAbilityData();
    else if (const auto* inventory = actor.Data().TryGet<AbilityInventoryDataComponent>())
        ability = inventory->DefaultAbilityData();
    auto* provider = dynamic_cast<IBlasterReactionDataProvider*>(ability.Get());
    return provider ? &provider->BlasterData() : nullptr;
}

bool HasBasicAttackTarget(const Actor& actor)
{
    if (const auto* selection = AbilitySelection(actor); selection && selection->IsCurrentATriggeredAbility())
        return false;
    const BlasterReactionData* volley = CurrentVolley(actor);
    return volley && volley->Target();
}

std::optional<AnimStateID> UpgradeRequest()
{
    // TODO(wire): while a HeroUpgradeSequence exists, its HeroAnimationRequest
    return std::nullopt;
}

ActorModel* ModelOf(const Actor& actor)
{
    return actor.Data().Get<AppearanceDataComponent>().Model();
}

} // namespace glimmets::AnimationQueries
