#include "server/guilds/GuildBoards.h"
#include "server/accounts/Accounts.h"
#include "server/guilds/GuildEvent.h"
#include "support/ServerTest.h"

#include <random>
#include <ranges>

namespace engine
{
namespace
{

using server::Guild;
using server::GuildEvent;

class GuildBoardsTest : public ServerTest
{
protected:
    GuildBoardsTest()
    {
        options.queriesPerAccount = {.burst = 100'000};
        options.queriesPerAddress = {.burst = 100'000};
    }

    Json Board(const Peer& viewer, const char* which, int startingPlace)
    {
        return Post(viewer, std::string("guildEvents/") + which,
                    Json::Object{{"eventID", eventId}, {"startingPlace", startingPlace}});
    }

    /// The ranking worked out the long way, from every guild as it stands: the top 100 from `startingPlace` and the
    /// viewer's own entry, the most points first, equals in the order of their guilds and then as each guild lists
    /// its members, and equal points sharing a rank.
    Json Expected(const Peer& viewer, bool ofGuilds, int startingPlace)
    {
        Json listed = Json::Array{};
        Server().Transact([&](server::Context& context) {
            const GuildEvent event = *GuildEvent::Find(context, eventId);
            std::vector<Json> entries;
            for (const Guild& guild : Guild::All(context))
                if (ofGuilds)
                    entries.push_back(Json::Object{{"guildID", guild.Id()},
                                                   {"guildDisplayName", guild.Settings().name},
                                                   {"guildMembers", guild.Members().size()},
                                                   {"points", event.TotalOf(guild)}});
                else
                    for (const auto& [member, points] : event.Scores(guild))
                        entries.push_back(Json::Object{{"playerID", member.id},
                                                       {"playerDisplayName", member.name},
                                                       {"guildID", guild.Id()},
                                                       {"guildDisplayName", guild.Settings().name},
                                                       {"points", points}});
            std::ranges::stable_sort(entries, std::greater(),
                                     [](const Json& each) { return each.At("points").AsInt64(); });
            const std::optional<Guild> own = Guild::OfPlayer(context, viewer.account);
            const int ownId = ofGuilds ? (own ? own->Id() : 0) : viewer.account;
            for (int place = 0, rank = 0; place < std::ssize(entries); ++place)
            {
                if (place == 0 || entries[place].At("points") != entries[place - 1].At("points"))
                    rank = place + 1;
                entries[place]["rank"] = rank;
                if ((place >= startingPlace && place < startingPlace + 100) ||
                    entries[place].At(ofGuilds ? "guildID" : "playerID").AsInt() == ownId)
                    listed.Append(entries[place]);
            }
        });
        return Json::Object{{"entries", listed}};
    }

    /// (id, rank) of each entry, as listed.
    static std::vector<std::pair<int, int>> Places(const Json& reply, const char* idKey)
    {
        std::vector<std::pair<int, int>> places;
        for (const Json& entry : reply.At("entries").AsArray())
            places.emplace_back(entry.At(idKey).AsInt(), entry.At("rank").AsInt());
        return places;
    }

    int eventId = 0;
};

// Equal points share a rank; among them guilds stand in the order they were founded and members as their guild
// lists them, so a promotion moves a member ahead of their equals. The viewer's own entry is listed where it stands.
TEST_F(GuildBoardsTest, EqualsShareARankAndStandInTheirGuildsOrder)
{
    const Peer alice = LogInAs("alice"), bob = LogInAs("bob"), carol = LogInAs("carol"), dave = LogInAs("dave");
    int alpha = 0, beta = 0;
    const auto score = [&](const Peer& player, int points) {
        Server().Transact([&](server::Context& context) {
            GuildEvent::Find(context, eventId)
                ->AddPoints(*Guild::OfPlayer(context, player.account), player.account, points);
        });
    };
    Server().Transact([&](server::Context& context) {
        eventId = GuildEvent::Current(context)->Id();
        Guild first = Guild::Create(context, {"Alpha", "", "en", "", "Open"});
        first.Add(alice.account, Guild::LeaderRank);
        first.Add(bob.account);
        first.Add(carol.account);
        Guild second = Guild::Create(context, {"Beta", "", "en", "", "Open"});
        second.Add(dave.account, Guild::LeaderRank);
        alpha = first.Id();
        beta = second.Id();
    });
    for (const Peer* player : {&bob, &carol, &dave})
        score(*player, 30);
    const std::vector<std::pair<int, int>> before{
        {bob.account, 1}, {carol.account, 1}, {dave.account, 1}, {alice.account, 4}};
    EXPECT_EQ(Places(Board(alice, "getGlobalPlayerLeaderboard", 0), "playerID"), before);
    EXPECT_EQ(Places(Board(alice, "getGlobalGuildLeaderboard", 0), "guildID"),
              (std::vector<std::pair<int, int>>{{alpha, 1}, {beta, 2}}));

    Server().Transact(
        [&](server::Context& context) { Guild::Get(context, alpha).SetRank(carol.account, Guild::OfficerRank); });
    score(dave, 30);
    EXPECT_EQ(Places(Board(alice, "getGlobalPlayerLeaderboard", 0), "playerID"),
              (std::vector<std::pair<int, int>>{
                  {dave.account, 1}, {carol.account, 2}, {bob.account, 2}, {alice.account, 4}}));
    EXPECT_EQ(Places(Board(alice, "getGlobalGuildLeaderboard", 0), "guildID"),
              (std::vector<std::pair<int, int>>{{alpha, 1}, {beta, 1}}));
    // From the third place on, with the viewer's own entry before them.
    EXPECT_EQ(Places(Board(carol, "getGlobalPlayerLeaderboard", 2), "playerID"),
              (std::vector<std::pair<int, int>>{{carol.account, 2}, {bob.account, 2}, {alice.account, 4}}));
    EXPECT_EQ(Places(Board(dave, "getGlobalGuildLeaderboard", 5), "guildID"),
              (std::vector<std::pair<int, int>>{{beta, 1}}));
}

// A board is kept through a request that is refused after it moved the board, as a member's founding of a second
// guild is, and through boards asked for by event in turn; only the events that players are shown have them.
TEST_F(GuildBoardsTest, BoardsAreNotReadAgainAfterARefusalOrForEventsInTurn)
{
    const Peer alice = LogInAs("alice");
    Post(alice, "hello/session", Json::Object{{"authToken", alice.token}});
    ASSERT_FALSE(Post(alice, "guilds/create", Json::Object{{"name", "Alpha"}, {"joinPolicy", "Open"}}).IsObject());
    int current = 0;
    Server().Transact([&](server::Context& context) { current = GuildEvent::Current(context)->Id(); });
    const auto reads = [&] {
        uint64_t count = 0;
        Server().Transact([&](server::Context& context) { count = context.State<server::GuildBoards>().Reads(); });
        return count;
    };
    const auto ask = [&](int event) {
        eventId = event;
        return Board(alice, "getGlobalGuildLeaderboard", 0);
    };
    for (const int event : {current - 1, current, current + 1})
        ask(event);
    const uint64_t before = reads();

    EXPECT_EQ(Post(alice, "guilds/create", Json::Object{{"name", "Beta"}, {"joinPolicy", "Open"}})["errorCode"],
              "AlreadyInGuild");
    for (int round = 0; round < 3; ++round)
        for (const int event : {current - 1, current, current + 1})
            EXPECT_EQ(ask(event), Expected(alice, true, 0)) << event;
    EXPECT_EQ(reads(), before);

    EXPECT_EQ(ask(current - 2).At("error").At("errorCode"), 300);
    EXPECT_EQ(reads(), before);
}

// A page's names and member counts are kept beside the boards; every change to them, also one that does not pass
// through the guilds' own code or that is undone, shows on the next page.
TEST_F(GuildBoardsTest, APageShowsTheNamesAndMembersAsTheyAreNow)
{
    const Peer alice = LogInAs("alice"), bob = LogInAs("bob"), carol = LogInAs("carol"), dave = LogInAs("dave");
    int alpha = 0, beta = 0;
    Server().Transact([&](server::Context& context) {
        eventId = GuildEvent::Current(context)->Id();
        Guild first = Guild::Create(context, {"Alpha", "", "en", "", "Open"});
        first.Add(alice.account, Guild::LeaderRank);
        first.Add(bob.account);
        Guild second = Guild::Create(context, {"Beta", "", "en", "", "Open"});
        second.Add(carol.account, Guild::LeaderRank);
        alpha = first.Id();
        beta = second.Id();
    });
    using Change = std::function<void(server::Context&)>;
    const auto rename = [](int guild, const char* name) -> Change {
        return [=](server::Context& context) {
            Guild renamed = Guild::Get(context, guild);
            server::GuildSettings settings = renamed.Settings();
            settings.name = name;
            renamed.SetSettings(settings);
        };
    };
    const auto displayName = [](server::AccountId player, const char* name) -> Change {
        return [=](server::Context& context) { server::Account(context, player).SetDisplayName(name); };
    };
    const auto undone = [](Change change) -> Change {
        return [=](server::Context& context) {
            change(context);
            throw std::runtime_error("undone");
        };
    };
    const std::vector<std::pair<const char*, Change>> changes{
        {"a guild is renamed", rename(alpha, "Aleph")},
        {"a player takes a display name", displayName(bob.account, "Bobby")},
        {"a renaming that is undone", undone(rename(beta, "Gimel"))},
        {"a display name that is undone", undone(displayName(carol.account, "Caz"))},
        {"a player joins", [&](server::Context& context) { Guild::Get(context, beta).Add(dave.account); }},
        {"the store names a player anew", displayName(dave.account, "Davey")},
        {"a computer member joins",
         [&](server::Context& context) { Guild::Get(context, alpha).AddComputerMember("Robot", 1, 0); }},
        {"a member is removed", [&](server::Context& context) { Guild::Get(context, alpha).Remove(bob.account); }},
        {"an account is wiped",
         [&](server::Context& context) { server::Accounts::Wipe(context, server::Account(context, dave.account)); }},
        {"a guild disbands", [&](server::Context& context) { Guild::Get(context, beta).Destroy(); }},
    };
    const auto expectCurrent = [&](const char* after) {
        EXPECT_EQ(Board(alice, "getGlobalGuildLeaderboard", 0), Expected(alice, true, 0)) << after;
        EXPECT_EQ(Board(alice, "getGlobalPlayerLeaderboard", 0), Expected(alice, false, 0)) << after;
    };
    expectCurrent("the start");
    for (const auto& [name, change] : changes)
    {
        try
        {
            Server().Transact(change);
        }
        catch (const std::runtime_error&)
        {
        }
        expectCurrent(name);
    }
}

// A guildless player is offered the guilds that they can join or apply to; a crowd of new guilds of one member each
// comes after those that others have joined, and among equals a guild whose members play comes first.
TEST_F(GuildBoardsTest, JoinableGuildsAreThoseThatThePlayerCanJoin)
{
    const Peer seeker = LogInAs("seeker");
    Post(seeker, "hello/session", Json::Object{{"authToken", seeker.token}});
    const auto found = [&](const std::string& name, const char* policy) {
        const Peer founder = LogInAs(name);
        const Json guild =
            Post(founder, "guilds/create", Json::Object{{"name", name}, {"joinPolicy", policy}, {"language", "en"}});
        EXPECT_TRUE(guild.IsInteger()) << guild.Dump();
        return std::pair(founder, guild.AsInt());
    };
    const std::pair<Peer, int> active = found("Played", "Open");
    const int played = active.second;
    const int applied = found("Applied", "ByApplication").second;
    found("Invited", "ByInvitation");
    found("Shut", "Closed");
    const int pair = found("Pair", "Open").second;
    Post(LogInAs("second"), "guilds/join", Json::Object{{"guildId", pair}});
    std::vector<int> crowd;
    for (int i = 0; i < 3; ++i)
        crowd.push_back(found(fmt::format("Crowd {}", i), "Open").second);
    Server().Transact([&](server::Context& context) {
        GuildEvent::Current(context)->AddPoints(Guild::Get(context, played), active.first.account, 10);
    });

    std::vector<int> computer;
    Server().Transact([&](server::Context& context) {
        for (const Guild& guild : Guild::All(context) | std::views::reverse)
            if (guild.Members().front().id < 0)
                computer.push_back(guild.Id());
    });
    ASSERT_EQ(computer.size(), 5u);
    // The newest, and those that others joined or that scored, in turn; neither ever twice.
    const std::vector<int> expected{crowd[2], pair,        crowd[1], computer[0], crowd[0],   computer[1],
                                    applied,  computer[2], played,   computer[3], computer[4]};
    const auto ids = [&](int offset, int count) {
        std::vector<int> listed;
        const Json reply =
            Post(seeker, "guilds/getJoinable", Json::Object{{"language", "en"}, {"offset", offset}, {"count", count}});
        for (const Json& guild : reply.At("guilds").AsArray())
            listed.push_back(guild.At("id").AsInt());
        return listed;
    };
    EXPECT_EQ(ids(0, 25), expected);
    EXPECT_EQ(ids(6, 3), std::vector<int>(expected.begin() + 6, expected.begin() + 9));
}

// Leaderboards and searches come at most so often from one account, and from one address; one that comes too soon
// is answered as the game expects, with nothing in it, and takes nothing from the next.
TEST_F(ServerTest, LeaderboardsAndSearchesAreBoundedPerAccountAndPerAddress)
{
    options.queriesPerAccount = {.burst = 3, .every = server::Minute};
    options.queriesPerAddress = {.burst = 5, .every = server::Minute};
    const Peer alice = LogInAs("alice"), bob = LogInAs("bob"), carol = LogInAs("carol");
    Post(alice, "hello/session", Json::Object{{"authToken", alice.token}});
    int eventId = 0;
    Server().Transact([&](server::Context& context) { eventId = GuildEvent::Current(context)->Id(); });
    const auto ask = [&](const Peer& peer, const std::string& endpoint, const Json& body, const std::string& from) {
        return Json::Parse(SendFrom(from, "/java06/v1/" + endpoint, body.Dump(), peer.headers).body);
    };
    const Json board = Json::Object{{"eventID", eventId}, {"startingPlace", 0}};
    const Json search = Json::Object{{"language", "en"}, {"offset", 0}, {"count", 10}};
    const Json opponents = Json::Object{{"batchSize", 1}};

    EXPECT_FALSE(ask(alice, "guildEvents/getGlobalGuildLeaderboard", board, "127.0.0.1").Contains("error"));
    EXPECT_FALSE(ask(alice, "guildEvents/getGlobalPlayerLeaderboard", board, "127.0.0.1").Contains("error"));
    EXPECT_FALSE(ask(alice, "guilds/getJoinable", search, "127.0.0.1").At("guilds").AsArray().empty());
    // Past the account's share, each is answered empty, as the game takes an empty answer.
    const Json refused = ask(alice, "guildEvents/getGlobalGuildLeaderboard", board, "127.0.0.1");
    EXPECT_EQ(refused.At("error").At("errorCode"), 429);
    EXPECT_EQ(refused.At("entries"), Json::Array{});
    EXPECT_EQ(ask(alice, "guilds/getJoinable", search, "127.0.0.1"), (Json::Object{{"guilds", Json::Array{}}}));
    EXPECT_EQ(ask(alice, "pvp/getLeaderboard", Json::Object{}, "127.0.0.1"), (Json::Object{{"items", Json::Array{}}}));
    EXPECT_EQ(ask(alice, "pvp/findOpponents", opponents, "127.0.0.1"), (Json::Object{{"opponents", Json::Array{}}}));
    // A guild's own members' board is not one of them.
    EXPECT_FALSE(ask(alice, "guildEvents/getSpecificGuildLeaderboard",
                     Json::Object{{"eventID", eventId}, {"guildID", 0}}, "127.0.0.1")
                     .Contains("error"));

    // Bob shares Alice's address, which has two asks left; Carol's address is another.
    EXPECT_FALSE(ask(bob, "pvp/getLeaderboard", Json::Object{}, "127.0.0.1").At("items").AsArray().empty());
    EXPECT_FALSE(ask(bob, "guilds/getJoinable", search, "127.0.0.1").At("guilds").AsArray().empty());
    EXPECT_EQ(ask(bob, "guilds/getJoinable", search, "127.0.0.1"), (Json::Object{{"guilds", Json::Array{}}}));
    EXPECT_FALSE(ask(carol, "guilds/getJoinable", search, "127.0.0.2").At("guilds").AsArray().empty());

    // Their shares come back with time.
    Server().GetClock().Set(Server().GetClock().Now() + server::Minute);
    EXPECT_FALSE(ask(alice, "guilds/getJoinable", search, "127.0.0.1").At("guilds").AsArray().empty());
}

// The boards are kept between requests and moved along as scores and members change; whatever happens, they answer
// what the guilds hold at that moment, including the computer's guilds, whose members score by the clock, a change
// that is undone, and an account that is deleted.
TEST_F(GuildBoardsTest, TheBoardsAnswerWhatTheGuildsHoldThroughEveryChange)
{
    std::vector<Peer> players;
    for (int i = 0; i < 9; ++i)
        players.push_back(LogInAs(fmt::format("player{}", i)));
    Post(players[0], "hello/session", Json::Object{{"authToken", players[0].token}});
    Server().Transact([&](server::Context& context) { eventId = GuildEvent::Current(context)->Id(); });

    Server().Transact([&](server::Context& context) {
        for (int i = 0; i < 3; ++i)
            Guild::Create(context, {fmt::format("Founders {}", i), "", "en", "", "Open"}).Add(players[i].account, 1);
    });
    std::mt19937 dice(52);
    const auto pick = [&](size_t count) { return static_cast<int>(dice() % count); };
    const auto change = [&](const std::function<void(server::Context&, server::AccountId)>& work) {
        Server().Transact([&](server::Context& context) { work(context, players[pick(players.size())].account); });
    };
    for (int step = 0; step < 120; ++step)
    {
        switch (pick(9))
        {
        case 0: // founds a guild
            change([&](server::Context& context, server::AccountId player) {
                if (!Guild::OfPlayer(context, player))
                    Guild::Create(context, {fmt::format("Guild {}", step), "", "en", "", "Open"}).Add(player, 1);
            });
            break;
        case 1: // joins the first guild with room, where what they scored before counts again
            change([&](server::Context& context, server::AccountId player) {
                const std::vector<Guild> guilds = Guild::All(context);
                if (!Guild::OfPlayer(context, player))
                    for (Guild guild : guilds)
                        if (guild.Members().size() < Guild::MaxMembers && pick(3) == 0)
                            return guild.Add(player, pick(2) + 2);
            });
            break;
        case 2: // leaves, which may hand the lead on or disband the guild
            change([&](server::Context& context, server::AccountId player) {
                if (std::optional<Guild> guild = Guild::OfPlayer(context, player))
                    guild->Remove(player);
            });
            break;
        case 3: // is promoted or demoted, which moves them among equals
            change([&](server::Context& context, server::AccountId player) {
                if (std::optional<Guild> guild = Guild::OfPlayer(context, player))
                    guild->SetRank(player, pick(3) + 1);
            });
            break;
        case 4: // a computer guild loses a member, and with it their pace
            change([&](server::Context& context, server::AccountId) {
                for (Guild guild : Guild::All(context))
                    if (const auto members = guild.Members(); members.back().id < 0 && pick(4) == 0)
                        return guild.Remove(members.back().id);
            });
            break;
        case 5: // a change that is undone
            EXPECT_THROW(change([&](server::Context& context, server::AccountId player) {
                             if (const std::optional<Guild> guild = Guild::OfPlayer(context, player))
                                 GuildEvent::Find(context, eventId)->AddPoints(*guild, player, 1000);
                             Guild::Create(context, {"Undone", "", "en", "", "Open"});
                             throw std::runtime_error("undone");
                         }),
                         std::runtime_error);
            break;
        case 6: // time passes, and the computer's members score
            Server().GetClock().Set(Server().GetClock().Now() + (pick(3) + 1) * server::Hour / 2);
            break;
        case 7: // the last player's account is wiped, which takes what they scored from their guild
            if (pick(4) == 0)
            {
                Server().Transact([&](server::Context& context) {
                    server::Accounts::Wipe(context, server::Account(context, players.back().account));
                });
                break;
            }
            [[fallthrough]];
        default: // scores, often the same as others
            change([&](server::Context& context, server::AccountId player) {
                if (const std::optional<Guild> guild = Guild::OfPlayer(context, player))
                    GuildEvent::Find(context, eventId)->AddPoints(*guild, player, 10 * pick(4));
            });
        }
        // The last player's session ends when their account is wiped, so they never look.
        for (const int viewer : {pick(players.size() - 1), pick(players.size() - 1)})
            for (const int startingPlace : {0, 2, 6})
            {
                ASSERT_EQ(Board(players[viewer], "getGlobalGuildLeaderboard", startingPlace),
                          Expected(players[viewer], true, startingPlace))
                    << "step " << step;
                ASSERT_EQ(Board(players[viewer], "getGlobalPlayerLeaderboard", startingPlace),
                          Expected(players[viewer], false, startingPlace))
                    << "step " << step;
            }
    }
}

} // namespace
} // namespace engine
