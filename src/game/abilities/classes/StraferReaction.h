// Fires at the nearest enemy or enemy construct for as long as its actor rolls, the more often the faster it goes.
#pragma once

#include "game/actors/core/ReactionBase.h"

namespace glimmets
{

class StraferReaction : public ReactionBase
{
public:
    StraferReaction(std::string projectileActorTag, float range, bool tintProjectiles)
        : projectileActorTag(std::move(projectileActorTag)), range(range), tintProjectiles(tintProjectiles)
    {
    }

private:
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void OnInitialized() override;
    Handle<Actor> GetTarget() const;
    void FireProjectile(const Actor& target);
    void PrepareNextShot(bool foundTarget);
    void RefireAfter(float seconds);

    std::string projectileActorTag;
    float range;
    bool tintProjectiles;
};

} // namespace glimmets
