// Whose turn it is, who may still act this round, and who is selected. Dead actors may stay listed; no count has them.
#pragma once

#include "game/actors/core/Actor.h"

namespace glimmets
{

class ArenaTurnData
{
public:
    bool autoSelectHeroes = true;

    void StartNewRound();
    void StartPlayerTurn();
    void StartEnemyTurn();
    bool IsPlayerTurn() const { return isPlayerTurn; }
    bool IsEnemyTurn() const { return isEnemyTurn; }

    const Handle<Actor>& CurrentlySelected() const { return currentlySelected; }
    bool IsActorSelected(const Handle<Actor>& actor) const { return currentlySelected == actor; }
    // Selects nothing when nobody of the acting side is left.
    void SelectNextActor();
    bool TrySelectActor(const Handle<Actor>& actor);
    void ClearSelection();

    bool CanActorTakeAction(const Handle<Actor>& actor) const;
    void MarkActorAsUsed(Handle<Actor> actor);
    const ActorList& RemainingPlayerActors() const { return remainingPlayerActors; }
    const ActorList& RemainingEnemyActors() const { return remainingEnemyActors; }
    int GetNumberOfRemainingPlayerActors() const;
    int GetNumberOfRemainingEnemyActors() const;
    int GetNumberOfRemainingActorsForTurn() const;

private:
    void SelectActor(Handle<Actor> actor);

    ActorList remainingPlayerActors;
    ActorList remainingEnemyActors;
    Handle<Actor> currentlySelected;
    bool isPlayerTurn = false;
    bool isEnemyTurn = false;
};

} // namespace glimmets
