/*
 * Takes a triggered ability from its launch to its effect, and runs its cooldown beside that. The
 * launch stores the targets, starts the cooldown and works out where the attacker will stand; then
 * a close-up, a relocation or neither comes first, and the ends of animation states move it on to
 * PlaceAttacker and StartAbility. The start is an event that comes back through OnExecute, and a
 * later animation cue sets off the effect itself. The cooldown has its own listener on turn ends,
 * apart from those execute events.
 */
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"

#include "game/abilities/actions/BodyActions.h"
#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/model/PivotPoint.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/fx/animation/AnimStateID.h"
#include "game/fx/closeup/GlamourShotMenu.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

// The hero's animation carries the ability on, whether or not there is a close-up to show.
void ShowCloseUp(const Handle<Actor>& hero, const TriggeredAbilityAttributeSet& ability)
{
    if (!ability.glamShotData)
        Log::Error(fmt::format("The ability {} has no GlamourShot", ability.id));
    else if (MenuManager::Exists())
        MenuManager::Instance().Push<GlamourShotMenu>(
            std::make_shared<GlamourShotMenu::Context>(hero, ability, *ability.glamShotData),
            MenuManager::Options::None);
}

} // namespace

using namespace ActorEvents;

ITriggeredAbilityDataComponent& TriggeredAbilityBehaviour::TriggeredAbilityDataSet() const
{
    return static_cast<ITriggeredAbilityDataComponent&>(AbilityDataSet());
}

void TriggeredAbilityBehaviour::OnLoad()
{
    LeveledAbilityBehaviour::OnLoad();
    selectedAbilityData = MyActor()->Data().Get<SelectedAbilityDataComponent>();
    // Its clips play the ability: an actor without a model cannot use one.
    MyActor()->Data().Get<AppearanceDataComponent>();
    for (const Precache& actors : ActorsToPrecache())
        ActorManager::Instance().PrecacheActors(actors.count, actors.actorTag, actors.category);
}

void TriggeredAbilityBehaviour::OnInitialize()
{
    LeveledAbilityBehaviour::OnInitialize();
    activatedThisTurn = false;
    if (!MeetsEvoRequirements())
        return;
    // Straight on the bus, because the cooldown also runs while the ability is blocked.
    auto& bus = ActorEventManager::Instance();
    const ActorDelegate tick{this, &TriggeredAbilityBehaviour::OnCooldownEvent};
    // In a PvP match the actor's own turn end is the tick; elsewhere, or with no active battle, it
    // is the end of its whole side's turn. An actor that is neither hero nor villain gets no tick
    // there.
    if (const auto battle = GameStateManager::ActiveArenaData(); battle && battle->IsPvpMatch())
        bus.SubscribeToDirectEvent<ActorTurnEnd>(MyActor(), tick);
    else if (MyActor()->Category() == ActorCategory::Hero)
        bus.SubscribeToBroadcast<EndPlayerTurn>(tick);
    else if (MyActor()->Category() == ActorCategory::Villain)
        bus.SubscribeToBroadcast<EndEnemyTurn>(tick);
}

void TriggeredAbilityBehaviour::OnShutdown()
{
    LeveledAbilityBehaviour::OnShutdown();
    auto& bus = ActorEventManager::Instance();
    const ActorDelegate tick{this, &TriggeredAbilityBehaviour::OnCooldownEvent};
    // Which of the three was subscribed is not recorded, so all are given up, with a delegate made
    // of the same object and method as in OnInitialize.
    bus.UnsubscribeFromDirectEvent<ActorTurnEnd>(MyActor(), tick);
    bus.UnsubscribeFromBroadcast<EndPlayerTurn>(tick);
    bus.UnsubscribeFromBroadcast<EndEnemyTurn>(tick);
}

void TriggeredAbilityBehaviour::OnCooldownEvent()
{
    // The first tick after a launch is swallowed, so the turn of use does not count. With a
    // cooldown of 3, used in turn 1, the ends of turns 1 to 4 leave 3, 2, 1 and 0, and the ability
    // is ready for turn 5.
    if (std::exchange(activatedThisTurn, false))
        return;
    ITriggeredAbilityDataComponent& data = TriggeredAbilityDataSet();
    data.DecrementCooldown();
    if (data.AbilityIsReady())
        ActorEventManager::Instance().FireBroadcastEvent<TriggeredAbilityAvailable>(AbilityDataPayload(data));
}

void TriggeredAbilityBehaviour::SubscribeToExecuteEvents()
{
    LeveledAbilityBehaviour::SubscribeToExecuteEvents();
    SubscribeToDirectEvent<TriggeredAbilityInitiated, TriggeredAbilityExecute, AnimationExitStateEvent,
                           AnimationTriggerActionEvent, ActorTurnEnd, ActorDeath>();
}

void TriggeredAbilityBehaviour::OnExecute(const ActorEvent& event)
{
    LeveledAbilityBehaviour::OnExecute(event);
    if (event.Is<TriggeredAbilityInitiated>())
        OnInitiated(event.As<ActiveAbilityInitiatedPayload>());
    else if (event.Is<AnimationExitStateEvent>())
        OnAnimationStateExit(event.As<AnimationExitStateEventPayload>().animStateID);
    else if (event.Is<TriggeredAbilityExecute>())
        OnAbilityStart();
    else if (event.Is<AnimationTriggerActionEvent>())
        OnCue(event.As<AnimationEventGenericPayload>().triggerType);
    else if (event.Is<ActorTurnEnd, ActorDeath>())
        selectedAbilityData->SelectDefaultAbility();
}

void TriggeredAbilityBehaviour::OnCue(TriggerType_Action cue)
{
    // The effect waits for this cue, so its moment is set by the clip and not by StartAbility.
    if (cue == TriggerType_Action::ExecuteAbility)
        ExecuteAbility();
}

void TriggeredAbilityBehaviour::OnInitiated(const ActiveAbilityInitiatedPayload& payload)
{
    ITriggeredAbilityDataComponent& data = TriggeredAbilityDataSet();
    data.SetTargetingData(payload.targetPosition, payload.selectedTargets);
    activatedThisTurn = true;
    data.OnAbilityActivate();
    // Fixed at launch and used by PlaceAttacker once the animation allows. An attacker that does
    // not move gets its own position, so being placed after a close-up leaves it where it stood.
    targetLocation = Targeting().doesAttackerMove ? TargetPosition() : Position();
    targetRotation = Targeting().rotation == AbilityTargetingData::RotationMode::KeepOriginal
                         ? PivotOf(*MyActor()).GetPivotRotation()
                         : PivotPoint::DefaultRotation();

    // After a close-up, even an attacker that stays put starts on leaving RelocateIn. One that
    // moves without a close-up needs nothing here, as its relocation states carry it on. Only one
    // with neither has no state to wait for and starts at once.
    if (ActorUtils::ShouldShowGlamourShot(MyActor()))
        ShowCloseUp(MyActor(), data.AbilityXml());
    else if (!Targeting().doesAttackerMove)
        StartAbility();
}

void TriggeredAbilityBehaviour::OnAnimationStateExit(AnimStateID state)
{
    if (state == AnimStateID::GlamourShot || state == AnimStateID::RelocateOut)
        PlaceAttacker();
    else if (state == AnimStateID::RelocateIn)
        StartAbility();
}

void TriggeredAbilityBehaviour::PlaceAttacker()
{
    // The spot is cleared before the attacker is set down on it; one that stays put has no new
    // spot to clear.
    if (Targeting().doesAttackerMove)
        ActorUtils::ClearImpedingObstacles(MyActor(), targetLocation, ID());
    MyActor()->GetTransform().SetPosition(targetLocation);
    PivotOf(*MyActor()).SetRotation(targetRotation);
}

void TriggeredAbilityBehaviour::StartAbility()
{
    // OnExecute answers this with OnAbilityStart, and other listeners to this actor's event learn
    // of the start as well.
    ActorEventManager::Instance().FireDirectEvent<TriggeredAbilityExecute>(MyActor());
}

} // namespace glimmets
