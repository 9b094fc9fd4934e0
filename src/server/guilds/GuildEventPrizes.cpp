/*
 * Turns the points that a player has stored for finished events into prize mails. Each event they
 * scored in for their present guild, and that has no row in event_prizes_sent, is ranked on the
 * kept boards. Its rewards are then added up from the same JSON that the game reads, and sent as
 * one mail. The rows written here are what lets every poll call this again.
 */
#include "server/guilds/GuildEventPrizes.h"

#include "server/guilds/GuildBoards.h"
#include "server/mail/Mailbox.h"

namespace server
{
namespace
{

// The key allows one row for a player and event, and the row is written before the mail goes out,
// so a second attempt fails at the insert instead of mailing twice.
const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS event_prizes_sent (
        account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        event_id INTEGER NOT NULL,
        PRIMARY KEY (account_id, event_id)))"};

/// Amounts by item.
using Prizes = std::map<std::string, int>;

struct Ranks
{
    int player = 1;
    int guild = 1;
};

/// Equal points share a rank.
Ranks RanksIn(Context& context, const GuildEvent& event, const Guild& ownGuild, int64_t ownPoints)
{
    const GuildBoard& board = context.State<GuildBoards>().Of(context, event);
    return {.player = 1 + static_cast<int>(board.members.CountAbove(ownPoints)),
            .guild = 1 + static_cast<int>(board.guilds.CountAbove(event.TotalOf(ownGuild)))};
}

void Add(Prizes& prizes, const Json& reward)
{
    prizes[reward.At("id").AsString()] += reward.At("amount").AsInt();
}

void AddForRank(Prizes& prizes, const Json& tiers, int rank)
{
    // A tier covers quantity ranks from start on: start 4 and quantity 3 take in ranks 4 to 6,
    // while rank 7 gives place 3 and misses.
    for (const Json& tier : tiers.AsArray())
        if (const int place = rank - tier.At("start").AsInt(); place >= 0 && place < tier.At("quantity").AsInt())
            for (const Json& reward : tier.At("rewards").AsArray())
                Add(prizes, reward);
}

void AddForBoss(Prizes& prizes, const Json& boss)
{
    for (const Json& encounter : boss.At("encounters").AsArray())
    {
        int points = encounter.At("points").AsInt();
        for (const Json& level : boss.At("tiers").AsArray().at(encounter.At("tier").AsInt()).At("levels").AsArray())
        {
            // Each threshold is the cost of its own level, not a running total: 250 points against
            // levels of 100 each leave 150, 50, then -50, so two rewards are won.
            points -= level.At("threshold").AsInt();
            if (points < 0)
                break;
            Add(prizes, level.At("reward"));
        }
    }
}

Json PrizeMail(const Json& event, Ranks ranks)
{
    Prizes prizes;
    AddForRank(prizes, event.At("playerRewardTiers"), ranks.player);
    AddForRank(prizes, event.At("guildRewardTiers"), ranks.guild);
    AddForBoss(prizes, event.At("bossMob"));

    Json mail = Json::Object{
        {"headerTag", "GUILD_EVENT_PRIZES_HEADER"},
        {"messageTag", "GUILD_EVENT_PRIZES_BODY"},
        {"messageArgs", Json::Array{event.At("eventName"), std::to_string(ranks.player), std::to_string(ranks.guild)}}};
    for (const auto& [item, amount] : prizes)
        mail["rewards"].Append(Json::Object{{"type", "GuildEventPlayerLeaderboard"}, {"id", item}, {"amount", amount}});
    return mail;
}

} // namespace

void SendGuildEventPrizes(Call& call, Timestamp overBy)
{
    const std::optional<Guild> guild = Guild::OfPlayer(call.context, call.account.Id());
    if (!guild)
        return;
    for (const Row& score : call.db.Query(
             "SELECT event_id, points FROM event_scores WHERE account_id = ?1 AND guild_id = ?2 AND points > 0 "
             "AND event_id NOT IN (SELECT event_id FROM event_prizes_sent WHERE account_id = ?1)",
             call.account.Id(), guild->Id()))
    {
        const std::optional<GuildEvent> event = GuildEvent::Find(call.context, score[0].Int());
        // A skipped event gets no row, so a later call finds it again. The poll passes a time one
        // battle grace ago, so ranks are taken only once late battles no longer count.
        if (!event || event->End() > overBy)
            continue;
        call.db.Execute("INSERT INTO event_prizes_sent VALUES (?, ?)", call.account.Id(), event->Id());
        Mailbox::Send(call.context, call.account.Id(),
                      PrizeMail(event->ToJson(guild), RanksIn(call.context, *event, *guild, score[1].Int64())));
    }
}

} // namespace server
