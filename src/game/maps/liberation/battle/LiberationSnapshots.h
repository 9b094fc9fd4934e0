// What a liberation battle remembers of the heroes who defended a tile, so that the garrison can carry their wounds
// and cooldowns into its next fight.
#pragma once

#include "game/aiming/ai/Snapshots.h"

namespace glimmets
{

class ArenaTeamData;

struct LiberationActorSnapshot
{
    explicit LiberationActorSnapshot(const Actor& actor);

    HealthSnapshot Health;
    CooldownSnapshot Cooldowns;
};

/// Of the enemy team's living members, in team order.
struct LiberationArenaSnapshot
{
    explicit LiberationArenaSnapshot(const ArenaTeamData& teamData);

    std::vector<LiberationActorSnapshot> defenderSnapshots;
};

} // namespace glimmets
