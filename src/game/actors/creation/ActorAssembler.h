// One build of one actor: gives it what its definition lists and what its category brings, as far as the filter allows.
// A category's classes are given by their registered names, so that this code depends on none of them.
#pragma once

#include "game/actors/core/Actor.h"

namespace glimmets
{

class ActorAssembler
{
public:
    ActorAssembler(Actor& actor, const ActorData& definition, ActorFilterType filterType);

    void Build();

private:
    using Names = std::vector<std::string_view>;

    Names CategoryDataComponents() const;
    Names CategoryBehaviours() const;
    Names UnitBehaviours() const;
    bool HasObstacleHP() const;
    bool HasBehaviour(std::string_view name) const;

    // Each leaves alone what the actor already has.
    void AddDataComponentWithFilter(const TypeInfo& type);
    void AddBehaviourWithFilter(const TypeInfo& type);
    void AddSceneComponentWithFilter(const TypeInfo& type);

    Actor& actor;
    const ActorData& definition;
    ActorFilterType filterType;
    const ActorCreationFilter& filter;
};

} // namespace glimmets
