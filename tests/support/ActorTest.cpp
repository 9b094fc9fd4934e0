/*
 * Makes actors from configurations built on the spot and enters heroes and villains in their
 * teams, then lets a test damage them or end their turns directly. The teams come from a shared
 * member, so a fixture that swaps them must do so before it spawns anyone.
 */
#include "support/ActorTest.h"

namespace glimmets
{

ActorTest::ActorTest()
{
    Instantiate(VAMAPI::GetAsset<SceneObject>("UI/Flyaways/FlyawayManager"));
}

Handle<Actor> ActorTest::SpawnHero(const std::string& tag, Vector3 position, int evoLevel, ActorFilterType filter)
{
    const auto configuration = std::make_shared<FixedHeroConfiguration>(position);
    configuration->evoLevel = evoLevel;
    configuration->team = teams.PlayerTeam();
    const Handle<Actor> hero = actors.GetNewActor(tag, ActorCategory::Hero, *configuration, filter);
    // The team would otherwise own a configuration that owns the team.
    configuration->team = nullptr;
    // The member is entered with the configuration just cleared, so its team reads as null from
    // there, unlike a villain's, which keeps the team it was built with.
    teams.PlayerTeam()->AddMember(std::make_shared<ArenaTeamMember>(hero, configuration));
    return hero;
}

Handle<Actor> ActorTest::SpawnVillain(const std::string& tag, Vector3 position, const std::string& element)
{
    StageLayoutData::VillainPlacement placement;
    placement.element = element;
    const auto configuration =
        std::make_shared<VillainActorConfiguration>(placement, 0, teams.EnemyTeam(), nullptr, position);
    const Handle<Actor> villain = actors.GetNewActor(tag, ActorCategory::Villain, *configuration);
    teams.EnemyTeam()->AddMember(std::make_shared<ArenaTeamMember>(villain, configuration));
    return villain;
}

Handle<Actor> ActorTest::SpawnObstacle(const std::string& tag, Vector3 position)
{
    // An obstacle joins no team, so going through the teams' members will not find it.
    return actors.GetNewActor(tag, ActorCategory::Obstacle, ActorConfiguration(position));
}

void ActorTest::Hurt(const Handle<Actor>& attacker, const Handle<Actor>& target, float amount)
{
    ApplyDamageAction hit(attacker, ValuePackage::Of(amount), Damage::Type::True, {}, {target});
    hit.Initialize(attacker);
    hit.Execute();
}

// Tells the actor itself first, then everyone, with a payload that says whose turn ended. The turn
// data is not touched here, so the side's turn is not handed over by this call.
void ActorTest::EndTurn(const Handle<Actor>& actor)
{
    auto& bus = ActorEventManager::Instance();
    bus.FireDirectEvent<ActorEvents::ActorTurnEnd>(actor);
    bus.FireBroadcastEvent<ActorEvents::ActorTurnEnd>(BasicActorPayload(actor));
}

} // namespace glimmets
