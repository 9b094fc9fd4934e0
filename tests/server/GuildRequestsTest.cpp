// What guilds and players may leave in each other's lists: invitations held and sent, applications held and made.
#include "support/ServerTest.h"

namespace engine
{
namespace
{

using server::Hour;
using server::Rate;

class GuildRequestsTest : public ServerTest
{
protected:
    /// A new player's guild, which takes new members by invitation only.
    std::pair<Peer, int> Founder(const std::string& name, const char* policy = "ByInvitation")
    {
        const Peer founder = LogInAs(name);
        const Json guild = Post(founder, "guilds/create", Json::Object{{"name", name}, {"joinPolicy", policy}});
        EXPECT_TRUE(guild.IsInteger()) << guild.Dump();
        return {founder, guild.AsInt()};
    }

    /// The reply's error code, or "" for a success.
    static std::string ErrorOf(const Json& reply)
    {
        return reply.IsObject() && reply.Contains("errorCode") ? reply.At("errorCode").AsString() : "";
    }

    std::string Invite(const Peer& sender, int guild, const Peer& player, const std::string& from = "127.0.0.1")
    {
        const std::string body = Json(Json::Object{{"guildId", guild}, {"playerId", player.account}}).Dump();
        const HttpResponse reply = SendFrom(from, "/java06/v1/guilds/invite", body, sender.headers);
        return reply.status == 200 ? "" : ErrorOf(Json::Parse(reply.body));
    }

    std::string Apply(const Peer& player, int guild, const std::string& from = "127.0.0.1")
    {
        const HttpResponse reply = SendFrom(from, "/java06/v1/guilds/apply", std::to_string(guild), player.headers);
        return reply.status == 200 ? "" : ErrorOf(Json::Parse(reply.body));
    }

    std::vector<int> PendingGuildsOf(const Peer& player)
    {
        std::vector<int> guilds;
        const Json reply = Post(player, "guilds/getMyPendingGuilds");
        for (const Json& pending : reply.At("pendings").AsArray())
            guilds.push_back(pending.At("guildId").AsInt());
        return guilds;
    }

    size_t ApplicationsTo(const Peer& leader, int guild)
    {
        return Post(leader, "guilds/getApplicationsToMyGuild", guild)["pendings"].Size();
    }

    void Later(server::Timestamp by) { Server().GetClock().Set(Server().GetClock().Now() + by); }
};

// A player holds the newest invitations: the oldest gives way to one more, and a repeat of a held one (the game
// repeats a slow request) is no new one.
TEST_F(GuildRequestsTest, APlayerHoldsTheNewestInvitations)
{
    options.guildRequests.invitationsPerPlayer = 3;
    const Peer carol = LogInAs("carol");
    std::vector<std::pair<Peer, int>> guilds;
    for (const char* name : {"Aces", "Bees", "Cats", "Dogs"})
        guilds.push_back(Founder(name));
    const auto ids = [&](std::initializer_list<int> which) {
        std::vector<int> picked;
        for (const int each : which)
            picked.push_back(guilds[each].second);
        return picked;
    };
    for (int each = 0; each < 3; ++each)
        ASSERT_EQ(Invite(guilds[each].first, guilds[each].second, carol), "") << each;
    EXPECT_EQ(Invite(guilds[0].first, guilds[0].second, carol), "");
    EXPECT_EQ(PendingGuildsOf(carol), ids({0, 1, 2}));
    EXPECT_EQ(Invite(guilds[3].first, guilds[3].second, carol), "");
    EXPECT_EQ(PendingGuildsOf(carol), ids({1, 2, 3}));
    EXPECT_EQ(Post(guilds[0].first, "guilds/getInvitationsToMyGuild", guilds[0].second)["pendings"].Size(), 0u);

    ASSERT_EQ(Post(carol, "guilds/declineInvitation", guilds[2].second), guilds[2].second);
    EXPECT_EQ(Invite(guilds[0].first, guilds[0].second, carol), "");
    EXPECT_EQ(PendingGuildsOf(carol), ids({1, 3, 0}));
}

// A guild has so many invitations out at once, and a revoked or answered one makes room.
TEST_F(GuildRequestsTest, AGuildHasSoManyInvitationsOut)
{
    options.guildRequests.invitationsPerGuild = 2;
    const auto [ann, guild] = Founder("Aces");
    const Peer bob = LogInAs("bob"), carol = LogInAs("carol"), dave = LogInAs("dave");
    ASSERT_EQ(Invite(ann, guild, bob), "");
    ASSERT_EQ(Invite(ann, guild, carol), "");
    EXPECT_EQ(Invite(ann, guild, dave), "GuildInvitationsFull");
    EXPECT_TRUE(PendingGuildsOf(dave).empty());

    const Json aboutBob = Json::Object{{"guildId", guild}, {"playerId", bob.account}};
    ASSERT_EQ(Post(ann, "guilds/revokeInvitation", aboutBob), bob.account);
    EXPECT_EQ(Invite(ann, guild, dave), "");
    ASSERT_EQ(Post(carol, "guilds/acceptInvitation", guild), guild);
    EXPECT_EQ(Invite(ann, guild, bob), "");
}

// What a guild, an account and an address send is each counted; a request refused by one of them counts against
// none, and each comes back as its time passes.
TEST_F(GuildRequestsTest, AGuildAnAccountAndAnAddressSendSoManyInvitations)
{
    options.guildRequests.invitationsByGuild = Rate{.burst = 3, .every = Hour};
    options.guildRequests.invitationsByAccount = Rate{.burst = 2, .every = Hour};
    options.guildRequests.invitationsByAddress = Rate{.burst = 1, .every = Hour};
    const auto [ann, guild] = Founder("Aces");
    std::vector<Peer> players;
    for (int each = 0; each < 6; ++each)
        players.push_back(LogInAs(fmt::format("player{}", each)));
    const Peer bea = LogInAs("bea");
    ASSERT_EQ(Invite(ann, guild, bea, "127.0.0.9"), "");
    ASSERT_EQ(Post(bea, "guilds/acceptInvitation", guild), guild);
    ASSERT_EQ(Post(ann, "guilds/changeMemberRank",
                   Json::Object{{"guildId", guild}, {"playerId", bea.account}, {"newRank", 2}}),
              2);

    // Ann has one left, but her address none: that refusal leaves her one for another address.
    EXPECT_EQ(Invite(ann, guild, players[0], "127.0.0.9"), "TooManyInvitations");
    EXPECT_EQ(Invite(ann, guild, players[0], "127.0.0.2"), "");
    EXPECT_EQ(Invite(ann, guild, players[1], "127.0.0.3"), "TooManyInvitations");
    // Bea may send two, but the guild has one left.
    EXPECT_EQ(Invite(bea, guild, players[1], "127.0.0.4"), "");
    EXPECT_EQ(Invite(bea, guild, players[2], "127.0.0.5"), "TooManyInvitations");
    for (int each = 1; each < 6; ++each)
        EXPECT_EQ(PendingGuildsOf(players[each]).size(), size_t(each == 1)) << each;

    Later(Hour);
    EXPECT_EQ(Invite(bea, guild, players[2], "127.0.0.5"), "");
}

// A guild holds the newest applications; an account and an address make so many, and a repeat is no new one.
TEST_F(GuildRequestsTest, ApplicationsAreBoundedForTheGuildTheAccountAndTheAddress)
{
    options.guildRequests.applicationsPerGuild = 2;
    options.guildRequests.applicationsByAccount = Rate{.burst = 2, .every = Hour};
    options.guildRequests.applicationsByAddress = Rate{.burst = 3, .every = Hour};
    const auto [ann, guild] = Founder("Aces", "ByApplication");
    const Peer bob = LogInAs("bob"), carol = LogInAs("carol"), dave = LogInAs("dave"), eve = LogInAs("eve");
    ASSERT_EQ(Apply(bob, guild), "");
    ASSERT_EQ(Apply(bob, guild), "");
    ASSERT_EQ(Apply(carol, guild, "127.0.0.2"), "");
    EXPECT_EQ(Apply(dave, guild), "");
    EXPECT_EQ(ApplicationsTo(ann, guild), 2u);
    EXPECT_TRUE(PendingGuildsOf(bob).empty());

    // Bob's second counts; his third is refused and leaves nothing behind.
    EXPECT_EQ(Apply(bob, guild), "");
    ASSERT_EQ(Post(bob, "guilds/cancelApplication", guild), guild);
    EXPECT_EQ(Apply(bob, guild, "127.0.0.3"), "TooManyApplications");
    EXPECT_EQ(ApplicationsTo(ann, guild), 1u);
    // The first address has made three, so its fourth is refused whoever makes it.
    EXPECT_EQ(Apply(eve, guild), "TooManyApplications");
    EXPECT_EQ(Apply(eve, guild, "127.0.0.3"), "");
    EXPECT_EQ(ApplicationsTo(ann, guild), 2u);

    Later(Hour);
    EXPECT_EQ(Apply(bob, guild), "");
}
} // namespace
} // namespace engine
