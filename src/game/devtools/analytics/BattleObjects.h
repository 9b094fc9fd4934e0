// The analytics objects about a battle. Each reads the game as it is when it is made.
#pragma once

#include "game/devtools/analytics/ZRVObject.h"

#include <memory>
#include <optional>

namespace glimmets
{
class BaseTileData;
class RewardBase;
} // namespace glimmets

namespace glimmets::Reporting
{

struct BattleStatsZRVObject : ZRVObject
{
    /// Counts the player's pending rewards.
    BattleStatsZRVObject();
    explicit BattleStatsZRVObject(const std::vector<std::shared_ptr<RewardBase>>& rewards);
};

/// The squad's living heroes, by slot.
struct TeamStatsZRVObject : ZRVObject
{
    /// Of the current squad.
    TeamStatsZRVObject();
    explicit TeamStatsZRVObject(int squadIndex);
};

struct PvEZRVObject : ZRVObject
{
    enum class EState
    {
        start,
        update,
        end
    };

    /// `start` starts the battle's timer and `end` drops it.
    PvEZRVObject(const BaseTileData& mission, EState state);
};

/// Empty unless the tile is a guild event's.
struct GuildBattleZRVObject : ZRVObject
{
    explicit GuildBattleZRVObject(const BaseTileData& mission, std::optional<int> score = {});
};

struct PvPZRVObject : ZRVObject
{
    PvPZRVObject() : ZRVObject("pvp", Absent({"start_ts", "duration"})) {}
};

struct ControlStatsZRVObject : ZRVObject
{
    ControlStatsZRVObject();
};

struct EnemyStatsZRVObject : ZRVObject
{
    EnemyStatsZRVObject();
};

} // namespace glimmets::Reporting
