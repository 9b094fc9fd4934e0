/*
 * Holds at most one intent for an actor and turns it into events. AdoptIntent stores it and Update
 * spends it: an intent for the default slot first winds up over successive updates, while one for
 * another slot goes off at once. ExecuteIntent then selects the ability and either launches the
 * actor or starts a triggered ability. The power reached so far lives in the actor's
 * LaunchDataComponent, so it is zeroed both on adoption and after use.
 */
#include "game/aiming/ai/Brain.h"

#include "engine/core/Time.h"
#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/aiming/launch/LaunchDataComponent.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"

namespace glimmets
{

LaunchDataComponent& Brain::LaunchData() const
{
    return myActor.Data().Get<LaunchDataComponent>();
}

void Brain::AdoptIntent(Intent newIntent)
{
    LaunchData().currentPower = 0;
    intent = std::move(newIntent);
}

bool Brain::HasMandate() const
{
    return myActor.StatusEffects()->ActorHasStatusEffectWithAttributes(EStatusEffectAttributes::controlsTurn);
}

void Brain::AdoptMandate()
{
    // Under any other controlling effect nothing is adopted, and whatever intent the brain already
    // holds stays in place.
    if (const StatusEffect taunt = myActor.StatusEffects()->TryGetStatusEffect(typeid(TauntStatusEffect)))
        AdoptIntent(Intent(myActor, taunt->Originator(), AbilitySlot::Default));
}

void Brain::GenerateConcerns(const ArenaTeam& activeTeam, std::vector<Concern>& concernList) const
{
    if (activeTeam.IsActorAnAlly(myActor))
        ConcernFactory::GenerateConcernsForAlly(myActor, concernList);
    else
        ConcernFactory::GenerateConcernsForEnemy(myActor, concernList);
}

void Brain::Update()
{
    if (!intent || (intent->GetAbilitySlot() == AbilitySlot::Default && !WindUp()))
        return;
    // An intent whose listeners fail is dropped all the same, or it would be tried again in every frame.
    Guarded([this] { ExecuteIntent(); });
    LaunchData().currentPower = 0;
    intent.reset();
}

// Answers whether the planned power is reached.
bool Brain::WindUp()
{
    // Without a shot the wanted power is 0, which a fresh intent has already reached, so the
    // wind-up ends on its first update. The exact comparison below works because MoveTowards stops
    // on the target and does not step past it.
    const float wanted = intent->ShotResult() ? intent->ShotResult()->launchPower : 0;
    const float speed = Database::Instance().GetItem<GlimmetCombatSettings>().powerTuning.aiWindupSpeed;
    float& power = LaunchData().currentPower;
    power = Math::MoveTowards(power, wanted, Time::DeltaTime() * speed);
    return power == wanted;
}

void Brain::ExecuteIntent()
{
    // A copy, because the events fired below may lead a listener to reset or replace the member
    // while the plan is still being read.
    const Intent plan = *intent;
    auto& selection = myActor.Data().Get<SelectedAbilityDataComponent>();
    selection.SelectAbility(plan.GetAbilitySlot());
    if (selection.IsCurrentDefaultAbility())
        Launch(Require(plan.ShotResult(), "shot"));
    else if (plan.Actionable())
        InitiateTriggeredAbility(plan);
}

void Brain::Launch(const ShotCalculationResult& shot)
{
    ActorUtils::LookAtWithConstrainedY(myActor, shot.PositionToAimAt);
    // With no valid shot the actor has still turned, but no event goes out and Update drops the
    // intent.
    if (!shot.hasValidShot)
        return;
    const LaunchDataComponent& launchData = LaunchData();
    // The path starts from the pivot direction as it stands after the turn above, so the turn has
    // to come first.
    LaunchActorPayload payload(
        myActor, shot.launchPower,
        launchData.PredictedPathCalculator().GetNewPredictedPathInstance(
            myActor, PivotOf(myActor).GetPivotDirection(), shot.launchPower, launchData.PredictedPathIgnoreList()));
    ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::LaunchActor>(payload);
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::LaunchActor>(myActor, payload);
}

void Brain::InitiateTriggeredAbility(const Intent& plan)
{
    ActiveAbilityInitiatedPayload payload(myActor.Data().Get<SelectedAbilityDataComponent>().CurrentAbilityData(), {},
                                          {});
    // Listeners get either a position or a list of targets: when there is a shot, its position
    // takes the place of the targets.
    if (plan.ShotResult())
        payload.targetPosition = plan.ShotResult()->PositionToAimAt;
    else
        payload.selectedTargets = plan.Targets();
    ActorEventManager::Instance().FireDirectEventAndBroadcast<ActorEvents::TriggeredAbilityInitiated>(myActor, payload);
}

} // namespace glimmets
