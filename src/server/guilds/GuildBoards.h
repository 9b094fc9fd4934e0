#pragma once

#include "server/guilds/GuildEvent.h"

#include <unordered_map>

namespace server
{

/// One entry of a guild event's ranking: a guild, or a member of a guild. The most points come first; among equals,
/// guilds in the order they were founded, and members by their guild's founding and then as the guild lists them,
/// by rank and length of service.
struct Standing
{
    /// The guild's id, or the member's.
    int id = 0;
    int64_t points = 0;
    int guild = 0;
    int rank = 0;
    Timestamp joinedAt = 0;

    bool ComesBefore(const Standing& other) const;
};

/// Standings kept in their order: a place, the place of an entry, and how many have more points are found without
/// walking the whole.
class Ranking
{
public:
    /// What entries were before a change, in the order they changed; absent for one that was not there.
    using Journal = std::vector<std::pair<int, std::optional<Standing>>>;

    void Assign(std::vector<Standing> standings);
    /// Adds the entry, or moves the one with its id to where it now stands.
    void Put(Standing standing);
    void Erase(int id);
    /// Adds to the points of the entry with this id, if it stands in that guild.
    void Raise(int id, int guild, int64_t points);
    const Standing* Find(int id) const;
    /// Whether the entry with this id stands in that guild.
    bool Holds(int id, int guild) const;
    std::optional<size_t> PlaceOf(int id) const;
    /// Equal points share a rank: one more than this.
    size_t CountAbove(int64_t points) const;
    size_t Size() const { return ordered.size(); }
    const Standing& At(size_t place) const { return ordered[place]; }

    /// Notes in `journal` what each change after this replaces, until it is called with null.
    void NoteChangesIn(Journal* journal) { changes = journal; }
    /// Puts back what the journal's changes replaced.
    void Restore(const Journal& journal);

private:
    void Note(int id);
    void Insert(const Standing& standing);
    void Remove(int id);

    Journal* changes = nullptr;
    std::vector<Standing> ordered;
    std::unordered_map<int, Standing> byId;
};

/// The rankings of one guild event, of all guilds and of all their members, as the store holds them.
struct GuildBoard
{
    int eventId = 0;
    Timestamp start = 0;
    Timestamp end = 0;
    /// Of what the store held when the board was last brought up to date: of the guilds and their members, and of
    /// the event's scores.
    std::pair<int64_t, int64_t> versions;
    /// The hours that the computer's members had scored for.
    int64_t computerHours = 0;
    Ranking guilds;
    Ranking members;
    uint64_t lastUse = 0;
    /// Which of the boards' reads from the store this one comes from.
    uint64_t reading = 0;
};

/// Keeps the rankings of the events that players are shown (the last, the running and the next) and of one other, so
/// that asking for one costs the same however many guilds there are. Every change that moves an entry passes through
/// `Follow`, which moves it on the boards too, and moves it back if the change is undone. Whatever else changes the
/// store (an account that is deleted), and each hour in which the computer's members score, makes a board be read
/// again from the store when it is next asked for.
class GuildBoards
{
public:
    /// Up to date with the store and the clock.
    const GuildBoard& Of(Context& context, const GuildEvent& event);
    /// Makes `change` to the store, and then lets `follow` bring along each board that was up to date before it.
    void Follow(Context& context, const std::function<void()>& change, const std::function<void(GuildBoard&)>& follow);
    /// How often a board has been read whole from the store.
    uint64_t Reads() const { return readings; }
    /// What a page shows beside the points of these entries (a guild's name and members, a player's name and guild),
    /// by id, as `sql` reads it: it joins the ids of `json_each(?)` to what it reads, and its first column is the id.
    /// Only ids not kept since the guilds, their members or the names that boards show last changed are read.
    const std::unordered_map<int, Row>& Shown(Context& context, Sql sql, const std::vector<int>& ids);

private:
    static std::pair<int64_t, int64_t> VersionsOf(Context& context, int eventId);
    static int64_t ComputerHours(Context& context, const GuildBoard& board);
    void Read(Context& context, GuildBoard& board);
    /// Puts a board back as it was before a change that has been undone, unless it has been read again since.
    void Undo(int eventId, uint64_t reading, std::pair<int64_t, int64_t> versions, const Ranking::Journal& guilds,
              const Ranking::Journal& members);

    std::map<int, GuildBoard> boards;
    /// By the statement that read them, then by id; of the store's versions of the guilds and members and of the
    /// names that boards show, as they were when the rows were read.
    std::map<std::string_view, std::unordered_map<int, Row>> shown;
    std::pair<int64_t, int64_t> shownVersions;
    uint64_t uses = 0;
    uint64_t readings = 0;
};

} // namespace server
