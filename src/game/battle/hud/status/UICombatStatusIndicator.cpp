/*
 * Keeps a small set of flags about one actor and mirrors them into the parameters of an animator.
 * AssignActor resets the flags, fits the object to the actor and subscribes to battle events; the
 * handlers then change one flag at a time through Set, which writes the whole state out. Disabling
 * drops the subscriptions but keeps actor and state, so that OnEnable can show them again and
 * resubscribe.
 */
#include "game/battle/hud/status/UICombatStatusIndicator.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/physics/PhysicsDataComponent.h"

namespace glimmets
{

REGISTER_TYPE(UICombatStatusIndicator, Component);

void UICombatStatusIndicator::Describe(Type<UICombatStatusIndicator>& type)
{
    type.Field("animator", &UICombatStatusIndicator::animator);
}

void UICombatStatusIndicator::AssignActor(const Handle<Actor>& owner)
{
    Shutdown();
    actor = owner;
    // Resets the flags that are not named to false, so nothing carries over from the previous
    // actor. It must precede SubscribeToEvents, which picks the turn event by playerOwned.
    state = {.playerOwned = ActorUtils::IsActorPlayerOwned(actor)};

    const float radius = actor->Data().Get<PhysicsDataComponent>().Xml().colliderRadius;
    GetTransform().SetParent(actor->GetTransform(), Keep::Local);
    // Scales by the collider's diameter: a radius of 0.75 gives 1.5 on each axis.
    GetTransform().SetLocalScale(Vector3::one * (2 * radius));
    GetTransform().SetLocalPosition(Vector3::zero);

    SubscribeToEvents();
    Reinitialize();
}

void UICombatStatusIndicator::Reinitialize()
{
    // The parameters are written before the trigger, so that the animator already has the current
    // values when it reacts.
    WriteState();
    animator->SetTrigger(ParamIds::Reinitialize);
}

void UICombatStatusIndicator::Shutdown()
{
    UnsubscribeFromEvents();
    actor = {};
}

void UICombatStatusIndicator::OnEnable()
{
    // True before the first AssignActor and after Shutdown, when there is nothing to show or
    // listen to.
    if (!actor)
        return;
    Reinitialize();
    SubscribeToEvents();
}

void UICombatStatusIndicator::SubscribeToEvents()
{
    using namespace ActorEvents;
    using Self = UICombatStatusIndicator;
    // AssignActor and OnEnable can both get here for the same actor; without clearing first, each
    // handler would be registered twice.
    UnsubscribeFromEvents();
    subscriptions.Broadcast<BeforeStageTransition>({this, &Self::OnBeginStageTransition});
    subscriptions.Broadcast<ActorSelected>({this, &Self::OnActorSelection});
    subscriptions.Direct<StatusEffectApplied>(actor, {this, &Self::OnStatusEffectApplied});
    subscriptions.Direct<ActorTargeted>(actor, {this, &Self::OnActorTargeted});
    subscriptions.Direct<ActorUntargeted>(actor, {this, &Self::OnActorUntargeted});
    subscriptions.Direct<ActorTurnEnd>(actor, {this, &Self::OnActorTurnEnd});
    if (state.playerOwned)
        subscriptions.Broadcast<StartPlayerTurn>({this, &Self::OnBeginRound});
    else
        subscriptions.Broadcast<StartEnemyTurn>({this, &Self::OnBeginRound});
}

void UICombatStatusIndicator::Set(bool State::* flag, bool value)
{
    state.*flag = value;
    WriteState();
}

void UICombatStatusIndicator::WriteState() const
{
    animator->SetBool(ParamIds::Available, state.available);
    animator->SetBool(ParamIds::Selected, state.selected);
    animator->SetBool(ParamIds::Targeted, state.targeted);
    animator->SetBool(ParamIds::AllyTurn, state.allyTurn);
    animator->SetBool(ParamIds::PlayerOwned, state.playerOwned);
}

void UICombatStatusIndicator::OnActorSelection(const ActorEvent& event)
{
    const Handle<Actor>& selection = event.As<ActorSelectionPayload>().newSelection;
    Set(&State::selected, selection == actor);
    // An empty selection clears allyTurn; the test also keeps it from being passed to the ally
    // check.
    Set(&State::allyTurn, selection && ActorUtils::IsActorAnAllyOf(selection, actor));
}

void UICombatStatusIndicator::OnActorTargeted(const ActorEvent& event)
{
    const Handle<Actor>& aimer = event.As<TargetActorPayload>().targetingActor;
    // An aimer from the other side always marks the actor. An ally does so only while an ally is
    // selected and the aimer has the support role, so other aiming between allies leaves the flag
    // as it was.
    if (!ActorUtils::IsActorAnAllyOf(aimer, actor) || (state.allyTurn && ActorUtils::IsGlimmetSupportRole(aimer)))
        Set(&State::targeted, true);
}

void UICombatStatusIndicator::OnStatusEffectApplied()
{
    // An effect can only take availability away here. An actor that has ended its turn stays
    // unavailable even if the new effect does not lock it; OnBeginRound is what can set the flag
    // again.
    Set(&State::available, state.available && !ActorUtils::IsActorLockedByStatusEffects(actor));
}

void UICombatStatusIndicator::OnBeginRound()
{
    Set(&State::available, !ActorUtils::IsActorLockedByStatusEffects(actor));
}

} // namespace glimmets
