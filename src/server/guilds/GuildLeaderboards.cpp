// The rankings of a guild event: of all guilds, of all players, and of one guild's members.

#include "server/core/Queries.h"
#include "server/guilds/GuildBoards.h"

namespace server
{
namespace
{

constexpr int ListedPlaces = 100;

/// Sorts the entries and numbers them; equal points share a rank. The list shows the top from `startingPlace` on,
/// and the entry whose `idKey` is `ownId` wherever it stands.
Json Ranked(Json::Array entries, int startingPlace, const char* idKey, int ownId)
{
    std::ranges::stable_sort(entries, std::greater(), [](const Json& entry) { return entry.At("points").AsInt64(); });
    Json listed = Json::Array{};
    int rank = 0;
    for (int place = 0; place < std::ssize(entries); ++place)
    {
        Json& entry = entries[place];
        if (place == 0 || entry.At("points") != entries[place - 1].At("points"))
            rank = place + 1;
        entry["rank"] = rank;
        if ((place >= startingPlace && place - ListedPlaces < startingPlace) || entry.At(idKey).AsInt() == ownId)
            listed.Append(entry);
    }
    return Json::Object{{"entries", listed}};
}

Json ErrorReply(int code, const std::string& description)
{
    return Json::Object{{"error", Json::Object{{"errorCode", code}, {"description", description}}},
                        {"entries", Json::Array{}}};
}

/// These are background requests, so even a wrong one gets an ordinary reply, which the game shows as an error. The
/// global boards are those of the events that players are shown, which are kept; any other would have to be read
/// afresh from the store each time.
Endpoint::Handler OfEvent(Json (*rank)(Call&, const GuildEvent&, int startingPlace), bool isQuery = true)
{
    return [rank, isQuery](Call& call) -> Json {
        constexpr int EventNotFound = 300;
        if (isQuery && !TakeQuery(call))
            return ErrorReply(QueryRefusedCode, QueryRefusedText);
        const Json body = call.Body();
        const std::optional<GuildEvent> event = GuildEvent::Find(call.context, body.At("eventID").AsInt());
        if (!event)
            return ErrorReply(EventNotFound, "There is no such event.");
        if (isQuery && !event->IsShown())
            return ErrorReply(EventNotFound, "Only the last, the running and the next event have leaderboards.");
        return rank(call, *event, body.ValueOr("startingPlace", 0).AsInt());
    };
}

/// The entries of a kept ranking as `Ranked` lists them: the top from `startingPlace` on, and the entry with the id
/// `ownId` wherever it stands, in their order, with their ranks.
std::vector<std::pair<const Standing*, int>> Listed(const Ranking& ranking, int startingPlace, int ownId)
{
    const auto size = static_cast<int64_t>(ranking.Size());
    const int64_t first = std::clamp<int64_t>(startingPlace, 0, size);
    const int64_t last = std::clamp<int64_t>(int64_t{startingPlace} + ListedPlaces, first, size);
    std::vector<int64_t> places;
    places.reserve(static_cast<size_t>(last - first) + 1);
    const std::optional<size_t> own = ranking.PlaceOf(ownId);
    if (own && static_cast<int64_t>(*own) < first)
        places.push_back(static_cast<int64_t>(*own));
    for (int64_t place = first; place < last; ++place)
        places.push_back(place);
    if (own && static_cast<int64_t>(*own) >= last)
        places.push_back(static_cast<int64_t>(*own));
    std::vector<std::pair<const Standing*, int>> listed;
    listed.reserve(places.size());
    for (const int64_t place : places)
    {
        const Standing& standing = ranking.At(static_cast<size_t>(place));
        listed.emplace_back(&standing, static_cast<int>(ranking.CountAbove(standing.points)) + 1);
    }
    return listed;
}

/// The rows of the store that the listed entries name, by id, as a board lists a hundred of them: kept beside the
/// boards, and read at once for those not kept. `sql` joins the ids of `json_each(?)` to what it reads, and its first
/// column is the id.
const std::unordered_map<int, Row>& RowsOf(Call& call, const std::vector<std::pair<const Standing*, int>>& listed,
                                           Sql sql)
{
    std::vector<int> ids;
    ids.reserve(listed.size());
    for (const auto& [standing, rank] : listed)
        ids.push_back(standing->id);
    return call.context.State<GuildBoards>().Shown(call.context, sql, ids);
}

/// Builds an entry member by member, as a page makes a hundred of them.
class Entry
{
public:
    explicit Entry(size_t members) { object.reserve(members); }
    Entry& Add(const char* key, Json value)
    {
        object.emplace_back(key, std::move(value));
        return *this;
    }
    Json::Object Done() { return std::move(object); }

private:
    Json::Object object;
};

Json RankGuilds(Call& call, const GuildEvent& event, int startingPlace)
{
    const GuildBoard& board = call.context.State<GuildBoards>().Of(call.context, event);
    const std::optional<Guild> own = Guild::OfPlayer(call.context, call.account.Id());
    const auto listed = Listed(board.guilds, startingPlace, own ? own->Id() : 0);
    const auto& guilds =
        RowsOf(call, listed,
               "SELECT guilds.id, name, (SELECT count(*) FROM guild_members WHERE guild_id = guilds.id) "
               "FROM json_each(?) JOIN guilds ON guilds.id = value");
    Json::Array entries;
    entries.reserve(listed.size());
    for (const auto& [standing, rank] : listed)
    {
        const Row& guild = guilds.at(standing->id);
        entries.emplace_back(Entry(5)
                                 .Add("guildID", standing->id)
                                 .Add("guildDisplayName", guild[1].Text())
                                 .Add("guildMembers", guild[2].Int64())
                                 .Add("points", standing->points)
                                 .Add("rank", rank)
                                 .Done());
    }
    return Entry(1).Add("entries", std::move(entries)).Done();
}

Json RankPlayers(Call& call, const GuildEvent& event, int startingPlace)
{
    const GuildBoard& board = call.context.State<GuildBoards>().Of(call.context, event);
    const auto listed = Listed(board.members, startingPlace, call.account.Id());
    const auto& members = RowsOf(call, listed,
                                 "SELECT player_id, coalesce(display_name, computer_name), name FROM json_each(?) "
                                 "JOIN guild_members ON player_id = value JOIN guilds ON guilds.id = guild_id "
                                 "LEFT JOIN accounts ON accounts.id = player_id");
    Json::Array entries;
    entries.reserve(listed.size());
    for (const auto& [standing, rank] : listed)
    {
        const Row& member = members.at(standing->id);
        entries.emplace_back(Entry(6)
                                 .Add("playerID", standing->id)
                                 .Add("playerDisplayName", member[1].Text())
                                 .Add("guildID", standing->guild)
                                 .Add("guildDisplayName", member[2].Text())
                                 .Add("points", standing->points)
                                 .Add("rank", rank)
                                 .Done());
    }
    return Entry(1).Add("entries", std::move(entries)).Done();
}

/// Empty for any guild but the caller's.
Json RankMembers(Call& call, const GuildEvent& event, int startingPlace)
{
    Json::Array entries;
    const std::optional<Guild> own = Guild::OfPlayer(call.context, call.account.Id());
    if (own && own->Id() == call.Body().At("guildID").AsInt())
        for (const auto& [member, points] : event.Scores(*own))
            entries.push_back(
                Json::Object{{"userID", member.id}, {"userDisplayName", member.name}, {"points", points}});
    return Ranked(std::move(entries), startingPlace, "userID", call.account.Id());
}

const Endpoint guilds{"guildEvents/getGlobalGuildLeaderboard", OfEvent(RankGuilds)};
const Endpoint players{"guildEvents/getGlobalPlayerLeaderboard", OfEvent(RankPlayers)};
// One guild's members are few, and seen only by the guild.
const Endpoint members{"guildEvents/getSpecificGuildLeaderboard", OfEvent(RankMembers, false)};

} // namespace
} // namespace server
