/*
 * Runs the order of actors within a round. A new round lists the living of both teams, the turn
 * flags choose which list is drawn from, and an actor leaves its list once it is marked as used.
 * Every change of selection goes through one method, which stores it and then tells the listeners.
 * The lists are sorted at the start of a round and again at each automatic selection, because
 * status effects can change in between.
 */
#include "game/battle/model/ArenaTurnData.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{
namespace
{

// Those under a turn-controlling effect first, the locked last, and otherwise as they stood.
void PutInTurnOrder(ActorList& actors)
{
    // Empty handles go first, since the tests below look into the actors.
    std::erase(actors, nullptr);
    // The returned range is the locked tail, and its start bounds the second partition. From A, B
    // (locked), C (turn-controlling) comes A, C, B and then C, A, B. An actor with both effects
    // stays in the tail.
    const auto locked = std::ranges::stable_partition(actors, std::not_fn(ActorUtils::IsActorLockedByStatusEffects));
    std::stable_partition(actors.begin(), locked.begin(), [](const Handle<Actor>& actor) {
        const StatusEffectCollection* effects = actor->StatusEffects();
        return effects && effects->ActorHasStatusEffectWithAttributes(EStatusEffectAttributes::controlsTurn);
    });
}

int CountAlive(const ActorList& actors)
{
    return static_cast<int>(std::ranges::count_if(actors, ActorUtils::IsActorAlive));
}

} // namespace

void ArenaTurnData::StartNewRound()
{
    const ArenaTeamData& teams = GameStateManager::Arena().teamData;
    remainingPlayerActors = teams.PlayerTeam()->GetAliveMemberActors();
    remainingEnemyActors = teams.EnemyTeam()->GetAliveMemberActors();
    PutInTurnOrder(remainingPlayerActors);
    PutInTurnOrder(remainingEnemyActors);
}

void ArenaTurnData::StartPlayerTurn()
{
    isPlayerTurn = true;
    isEnemyTurn = false;
}

void ArenaTurnData::StartEnemyTurn()
{
    isPlayerTurn = false;
    isEnemyTurn = true;
}

void ArenaTurnData::SelectNextActor()
{
    ActorList& side = isPlayerTurn ? remainingPlayerActors : remainingEnemyActors;
    PutInTurnOrder(side);
    // Locks are not tested here, only life: as the locked stand last, one of them is reached only
    // when no unlocked actor of the side is alive.
    const auto next = std::ranges::find_if(side, ActorUtils::IsActorAlive);
    SelectActor(next == side.end() ? nullptr : *next);
}

bool ArenaTurnData::TrySelectActor(const Handle<Actor>& actor)
{
    // Selecting the same actor again is refused, so it sends no second event.
    if (IsActorSelected(actor) || !CanActorTakeAction(actor))
        return false;
    SelectActor(actor);
    return true;
}

void ArenaTurnData::ClearSelection()
{
    // Without a selection no event is sent.
    if (currentlySelected)
        SelectActor(nullptr);
}

void ArenaTurnData::SelectActor(Handle<Actor> actor)
{
    // The exchange stores the new actor and hands the previous one to the payload, so listeners
    // that ask for the selection already find the new one.
    ActorSelectionPayload payload(actor, std::exchange(currentlySelected, actor));
    auto& bus = ActorEventManager::Instance();
    bus.FireBroadcastEvent<ActorEvents::ActorSelected>(payload);
    if (actor)
        bus.FireDirectEvent<ActorEvents::ActorSelected>(actor, payload);
}

bool ArenaTurnData::CanActorTakeAction(const Handle<Actor>& actor) const
{
    const auto lists = [&](const ActorList& side) { return std::find(side.begin(), side.end(), actor) != side.end(); };
    // The test for an empty handle must come first, as the later ones use the actor. Both lists
    // are searched, whoever's turn it is.
    return actor && (lists(remainingPlayerActors) || lists(remainingEnemyActors)) &&
           actor->GetObject().ActiveInHierarchy() && !ActorUtils::IsActorLockedByStatusEffects(actor);
}

// Taken by value: a reference to an element of one of these lists would change its meaning while
// the list is being erased from.
void ArenaTurnData::MarkActorAsUsed(Handle<Actor> actor)
{
    std::erase(remainingPlayerActors, actor);
    std::erase(remainingEnemyActors, actor);
}

int ArenaTurnData::GetNumberOfRemainingPlayerActors() const
{
    return CountAlive(remainingPlayerActors);
}

int ArenaTurnData::GetNumberOfRemainingEnemyActors() const
{
    return CountAlive(remainingEnemyActors);
}

int ArenaTurnData::GetNumberOfRemainingActorsForTurn() const
{
    // Before the first turn has started neither flag is set, and the enemy's list is counted.
    return CountAlive(isPlayerTurn ? remainingPlayerActors : remainingEnemyActors);
}

} // namespace glimmets
