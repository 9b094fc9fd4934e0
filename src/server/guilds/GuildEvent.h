#pragma once

#include "server/guilds/Guild.h"

namespace server
{

/// One of the endless run of guild events that server/guilds/Events.json lays out: each begins as the last one ends,
/// and they are numbered from 1. A computer member's points follow from the clock, so only players' are stored.
class GuildEvent
{
public:
    struct Encounter
    {
        int index = 0;
        Timestamp start = 0;
        Timestamp end = 0;
    };

    struct Score
    {
        GuildMember member;
        int64_t points = 0;
    };

    /// Absent before the first.
    static std::optional<GuildEvent> Current(Context& context);
    /// Absent for one that lies beyond the next.
    static std::optional<GuildEvent> Find(Context& context, int id);

    int Id() const { return id; }
    /// Whether it is the last, the running or the next event, which are those that players are shown.
    bool IsShown() const;
    Timestamp Start() const { return start; }
    Timestamp End() const { return end; }
    std::string KeyItem() const { return table->At("items").At("key").AsString(); }
    std::string CurrencyItem() const { return table->At("items").At("currency").AsString(); }
    /// The ids of every tile of its map.
    std::vector<std::string> TileIds() const;
    /// The served record of a tile of its map, or null.
    const Json* Tile(const std::string& nodeId) const;

    /// The boss's appearance at this moment, if it is there.
    std::optional<Encounter> CurrentEncounter() const;
    /// Also wounds the boss.
    void AddPoints(const Guild& guild, AccountId player, int points);
    /// Of the present members, for what they scored in this guild.
    std::vector<Score> Scores(const Guild& guild) const;
    /// Also counts members who have left.
    int64_t TotalOf(const Guild& guild) const;

    // As the game reads them, with the damage that the guild has done.
    Json ToJson(const std::optional<Guild>& guild) const;
    Json ToJson(const Encounter& encounter, const std::optional<Guild>& guild) const;

private:
    GuildEvent(Context& context, int id);

    const Json& Theme() const;
    std::vector<Encounter> Encounters() const;
    int64_t ComputerPoints(int pace, Timestamp from, Timestamp to) const;
    int64_t ComputerPoints(const Guild& guild, Timestamp from, Timestamp to) const;

    Context* context;
    const Json* table;
    int id;
    Timestamp start = 0;
    Timestamp end = 0;
};

} // namespace server
