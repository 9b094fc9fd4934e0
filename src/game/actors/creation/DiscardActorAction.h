// Hands an actor back to the actor manager at the right point of a sequence.
#pragma once

#include "game/actors/core/ActionList.h"
#include "game/actors/creation/ActorManager.h"

namespace glimmets
{

class DiscardActorAction : public ActionBase
{
public:
    explicit DiscardActorAction(Handle<Actor> actorToDiscard = {}) : actorToDiscard(std::move(actorToDiscard)) {}

    void Execute() override { ActorManager::Instance().DiscardActor(actorToDiscard); }

    Handle<Actor> actorToDiscard;
};

} // namespace glimmets
