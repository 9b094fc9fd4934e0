// Real actors, from the packed content, on two teams, with no battle, server or saved game round them.
#pragma once

#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/SceneryConfigurations.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/battle/model/ArenaTeam.h"
#include "support/GameTest.h"

namespace glimmets
{

// A hero with fixed numbers in place of a saved record.
struct FixedHeroConfiguration : ActorConfiguration
{
    using ActorConfiguration::ActorConfiguration;

    // The base configuration comes first, since the components written to here are fetched rather
    // than added.
    void ConfigureActor(Actor& actor) const override
    {
        ActorConfiguration::ConfigureActor(actor);
        actor.Data().Get<LevelDataComponent>().AssignLevel(level);
        actor.Data().Get<StarRatingDataComponent>().AssignStarRating(1);
        actor.Data().Get<EvoLevelDataComponent>().AssignEvoLevel(evoLevel);
        // Level, star rating and evolution components are taken for granted, but the team
        // component may be missing, and then the team is dropped without an error.
        if (auto* side = actor.Data().TryGet<TeamDataComponent>())
            side->team = team;
    }

    int level = 0;
    int evoLevel = 1;
    std::shared_ptr<ArenaTeam> team;
};

// Each test gets its own actor manager and its own pair of teams, so no actor or team member
// carries over to the next.
class ActorTest : public GameTest
{
protected:
    ActorTest();
    // A destructor's body runs before its members and base go, so the actors are discarded while
    // the teams, the manager and the engine under them still stand.
    ~ActorTest() override { actors.DiscardAllActors(); }

    Handle<Actor> SpawnHero(const std::string& tag, Vector3 position = {}, int evoLevel = 1,
                            ActorFilterType filter = ActorFilterType::Combat);
    Handle<Actor> SpawnVillain(const std::string& tag, Vector3 position = {}, const std::string& element = {});
    Handle<Actor> SpawnObstacle(const std::string& tag, Vector3 position = {});

    // One hit that no defence lessens.
    static void Hurt(const Handle<Actor>& attacker, const Handle<Actor>& target, float amount);
    static void EndTurn(const Handle<Actor>& actor);
    static float HealthOf(const Handle<Actor>& actor)
    {
        return actor->Data().Get<HealthDataComponent>().CurrentHealth();
    }

    // Declared ahead of the teams and so destroyed after them, by which time the destructor has
    // already discarded its actors.
    ActorManager actors;
    ArenaTeamData teams;
};

} // namespace glimmets
