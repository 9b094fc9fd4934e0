// The rankings of a guild event: of all guilds, of all players, and of one guild's members.

#include "server/guilds/GuildEvent.h"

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

/// These are background requests, so even a wrong one gets an ordinary reply.
Endpoint::Handler OfEvent(Json (*rank)(Call&, const GuildEvent&, int startingPlace))
{
    return [rank](Call& call) -> Json {
        constexpr int EventNotFound = 300;
        const Json body = call.Body();
        if (const std::optional<GuildEvent> event = GuildEvent::Find(call.context, body.At("eventID").AsInt()))
            return rank(call, *event, body.ValueOr("startingPlace", 0).AsInt());
        return Json::Object{
            {"error", Json::Object{{"errorCode", EventNotFound}, {"description", "There is no such event."}}},
            {"entries", Json::Array{}}};
    };
}

Json RankGuilds(Call& call, const GuildEvent& event, int startingPlace)
{
    Json::Array entries;
    for (const Guild& guild : Guild::All(call.context))
        entries.push_back(Json::Object{{"guildID", guild.Id()},
                                       {"guildDisplayName", guild.Settings().name},
                                       {"guildMembers", guild.Members().size()},
                                       {"points", event.TotalOf(guild)}});
    const std::optional<Guild> own = Guild::OfPlayer(call.context, call.account.Id());
    return Ranked(std::move(entries), startingPlace, "guildID", own ? own->Id() : 0);
}

Json RankPlayers(Call& call, const GuildEvent& event, int startingPlace)
{
    Json::Array entries;
    for (const Guild& guild : Guild::All(call.context))
    {
        const std::string guildName = guild.Settings().name;
        for (const auto& [member, points] : event.Scores(guild))
            entries.push_back(Json::Object{{"playerID", member.id},
                                           {"playerDisplayName", member.name},
                                           {"guildID", guild.Id()},
                                           {"guildDisplayName", guildName},
                                           {"points", points}});
    }
    return Ranked(std::move(entries), startingPlace, "playerID", call.account.Id());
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
const Endpoint members{"guildEvents/getSpecificGuildLeaderboard", OfEvent(RankMembers)};

} // namespace
} // namespace server
