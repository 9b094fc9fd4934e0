// The analytics objects about the player, their heroes and their guild. Each reads the game as it is when it is made.
#pragma once

#include "game/devtools/analytics/ZRVObject.h"

#include <optional>

namespace glimmets::Reporting
{

struct PlayerStatsZRVObject : ZRVObject
{
    PlayerStatsZRVObject();
};

struct MenuZRVObject : ZRVObject
{
    MenuZRVObject();
};

struct HeroStatsZRVObject : ZRVObject
{
    explicit HeroStatsZRVObject(const std::string& heroTag);
};

/// Empty for a player in no guild.
struct GuildZRVObject : ZRVObject
{
    GuildZRVObject();
};

/// Empty while no event runs.
struct GuildEventZRVObject : ZRVObject
{
    explicit GuildEventZRVObject(std::optional<std::int64_t> guildScore = {},
                                 std::optional<std::int64_t> personalScore = {});
};

struct ErrorZRVObject : ZRVObject
{
    ErrorZRVObject(const std::string& name, const std::string& stack)
        : ZRVObject("error", {{"name", name}, {"stack", stack}})
    {
    }
};

struct DailyQuestZRVObject : ZRVObject
{
    DailyQuestZRVObject()
        : ZRVObject("daily_quest", {{"progress", Absent({"current", "new"})}, {"duration", Absent({"current", "end"})}})
    {
    }
};

struct DailyTowerZRVObject : ZRVObject
{
    DailyTowerZRVObject()
        : ZRVObject("daily_tower",
                    {{"element", nullptr}, {"reached", nullptr}, {"duration", Absent({"current", "end"})}})
    {
    }
};

} // namespace glimmets::Reporting
