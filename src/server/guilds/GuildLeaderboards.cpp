// The rankings of a guild event: of all guilds, of all players, and of one guild's members. Prizes for a rank go by
// mail.

#include "server/guilds/GuildEvent.h"
#include "server/mail/Mailbox.h"

namespace server
{
namespace
{

constexpr int ListedPlaces = 100;

const Schema prizeSchema{R"(
    CREATE TABLE IF NOT EXISTS event_prizes_sent (
        event_id INTEGER NOT NULL,
        account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        PRIMARY KEY (event_id, account_id)))"};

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

/// 0 for one who is not listed.
int RankIn(const Json& ranking, const char* idKey, int id)
{
    for (const Json& entry : ranking.At("entries").AsArray())
        if (entry.At(idKey).AsInt() == id)
            return entry.At("rank").AsInt();
    return 0;
}

void SendPrize(Call& call, const Json& event, const char* tiersKey, int rank, const char* messageTag)
{
    for (const Json& tier : event.At(tiersKey).AsArray())
        if (const int start = tier.At("start").AsInt(); rank >= start && rank < start + tier.At("quantity").AsInt())
            Mailbox::Send(call.context, call.account.Id(),
                          Json::Object{{"headerTag", "MAIL_EVENT_PRIZE_HEADER"},
                                       {"messageTag", messageTag},
                                       {"messageArgs", Json::Array{event.At("eventName"), std::to_string(rank)}},
                                       {"rewards", tier.At("rewards")}});
}

/// Once for each ended event in which the player scored for their present guild.
void SendPrizes(Call& call)
{
    const AccountId player = call.account.Id();
    const std::optional<GuildEvent> current = GuildEvent::Current(call.context);
    const std::optional<Guild> guild = Guild::OfPlayer(call.context, player);
    if (!current || !guild)
        return;
    for (const Row& row :
         call.db.Query("INSERT OR IGNORE INTO event_prizes_sent SELECT event_id, account_id FROM event_scores "
                       "WHERE account_id = ? AND guild_id = ? AND event_id < ? AND points > 0 RETURNING event_id",
                       player, guild->Id(), current->Id()))
    {
        const GuildEvent event = GuildEvent::Find(call.context, row.front().Int()).value();
        const Json details = event.ToJson(guild);
        SendPrize(call, details, "playerRewardTiers", RankIn(RankPlayers(call, event, 0), "playerID", player),
                  "MAIL_EVENT_PRIZE_PLAYER");
        SendPrize(call, details, "guildRewardTiers", RankIn(RankGuilds(call, event, 0), "guildID", guild->Id()),
                  "MAIL_EVENT_PRIZE_GUILD");
    }
}

const MailSource prizes{"guildEvents", SendPrizes};
const Endpoint guilds{"guildEvents/getGlobalGuildLeaderboard", OfEvent(RankGuilds)};
const Endpoint players{"guildEvents/getGlobalPlayerLeaderboard", OfEvent(RankPlayers)};
const Endpoint members{"guildEvents/getSpecificGuildLeaderboard", OfEvent(RankMembers)};

} // namespace
} // namespace server
