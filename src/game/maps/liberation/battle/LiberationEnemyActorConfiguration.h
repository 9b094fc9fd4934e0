// Sets up a hero who defends a liberation tile: as another player's stored hero, and then with the health, shields
// and ability cooldowns that it kept from its last fight.
#pragma once

#include "game/battle/loading/PvpEnemyActorConfiguration.h"
#include "game/maps/liberation/LiberationRecords.h"

namespace glimmets
{

class LiberationEnemyActorConfiguration : public PvpEnemyActorConfiguration
{
public:
    LiberationEnemyActorConfiguration(const LiberationServer::DefendersData::Hero& hero,
                                      const StageLayoutData::PvpEnemyHeroPlacement& placement,
                                      const std::shared_ptr<ArenaTeam>& team, const Handle<Transform>& parentTransform);

    const LiberationServer::DefendersData::State& HeroState() const { return heroState; }
    void ConfigureActor(Actor& actor) const override;

private:
    LiberationServer::DefendersData::State heroState;
};

} // namespace glimmets
