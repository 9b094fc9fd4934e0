// Keeps a dead actor in the arena until the turn has ended and nothing depends on it any more, and then discards it.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/actors/core/ReferenceCounter.h"

namespace glimmets
{

class DeathDataComponent : public DataComponent
{
public:
    bool WaitingToDiscard() const { return waitingToDiscard; }
    // A second call changes nothing.
    void DiscardActorWhenReady();

    // For what needs the actor after its death: its projectiles, its blasts, the status effects it gave to others.
    void RegisterDependant(const void* dependant) { dependants.Register(dependant); }
    void UnregisterDependant(const void* dependant);

private:
    void OnShutdown() override { StopWaiting(); }
    void OnTurnEnd();
    void DiscardIfReady();
    void StopWaiting();
    void StopWaitingForTurn();

    ReferenceCounter dependants;
    bool waitingForTurnToEnd = false;
    bool waitingToDiscard = false;
    std::string originalName;
};

} // namespace glimmets
