/*
 * Runs the client's guild operations against a server and checks both the answers and what the
 * client keeps of them. Ask turns each operation with callbacks into a plain call that returns its
 * payload, while Post and Send let Bob and Eve act without the client knowing. The set-up founds
 * one guild, whose id the helpers and most requests share. A test that reads the client's cached
 * details or members fetches them first, since later operations are expected to update that cache
 * in place.
 */
#include "device/DeviceSettings.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "game/services/QuarbErrors.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/social/guilds/GuildUtils.h"
#include "server/chat/ChatRooms.h"
#include "support/PlayerTest.h"

namespace glimmets
{
namespace
{

// The player, with the game's client, founds a guild; Bob and Eve speak to the server directly.
class GuildsTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        bob = LogInAs("bob");
        eve = LogInAs("eve");
        // The blanks around the name are there to be trimmed, and the first test reads back
        // "Rollers". Joining by application means that Bob and Eve are outsiders until they are
        // admitted.
        id = Ask(&Client::CreateGuild, " Rollers ", "We roll", "Fire", "en", JoinPolicy::ByApplication);
        me = NetworkManager::DataServer()->UserId();
    }

    using Client = GlimmetsGuildServer;
    static Client& Guilds() { return *NetworkManager::GuildsServer(); }

    // Declared without a body, as it is used only inside decltype: handing it a Finished callback
    // type lets the compiler deduce the payload. The callback is the last parameter but one, so
    // for an operation with three parameters the index is 3 - 2 = 1, and the failure callback
    // stands at 2.
    template <class Payload>
    static Payload PayloadOf(Client::Finished<Payload>);
    /// What an operation with these parameters answers.
    template <class... Parameters>
    using Answer = decltype(PayloadOf(std::tuple_element_t<sizeof...(Parameters) - 2, std::tuple<Parameters...>>()));

    // The operation's parameters and the arguments are deduced separately, so a string literal can
    // still convert to the type that the operation takes. The callbacks write to a local by
    // reference, so the wait must end before the return. On an error the test is marked as failed
    // and the caller gets a default-made answer, which is why a test may go on to fail at a later
    // line too.
    template <class... Parameters, class... Arguments>
    static Answer<Parameters...> Ask(bool (Client::*operation)(Parameters...), Arguments... arguments)
    {
        Answer<Parameters...> answer{};
        (Guilds().*operation)(
            arguments..., [&](const Answer<Parameters...>& payload) { answer = payload; },
            [](const Quarb::QuarbRequestException& error) { ADD_FAILURE() << error.ToString(); });
        EXPECT_TRUE(AwaitIdle());
        return answer;
    }

    // Adds the two ids that member requests share to the fields given. Player 0 is passed where a
    // request concerns the guild and no single member.
    Json About(int player, Json::Object more = {}) const
    {
        more.insert(more.end(), {{"guildId", id}, {"playerId", player}});
        return more;
    }

    // Takes both sides: the peer applies directly and the player's client accepts. It therefore
    // needs the player to lead the guild with the shared id.
    void Admit(const Peer& peer)
    {
        Post(peer, "guilds/apply", id);
        Ask(&Client::AcceptApplicationToMyGuild, peer.account);
    }

    // Asks the server's own chat state and sends no message. The result is read straight after
    // Transact, so the function has to have run by then.
    bool MayChat(const Peer& peer, const std::string& room)
    {
        bool allowed = false;
        Server().Transact(
            [&](server::Context& context) { allowed = context.State<server::ChatRooms>().MayUse(peer.account, room); });
        return allowed;
    }

    Peer bob, eve;
    int id = 0;
    int me = 0;
};

TEST_F(GuildsTest, SettingsReachTheServerAndTheCache)
{
    // Besides checking the trimmed name, this fills the cache that the loop below dereferences.
    EXPECT_EQ(Ask(&Client::GetMyGuildDetails).name, "Rollers");
    Ask(&Client::ChangeMyGuildName, "Bouncers ");
    Ask(&Client::ChangeMyGuildDescription, "");
    Ask(&Client::ChangeMyGuildLanguage, "fr");
    Ask(&Client::ChangeMyGuildNation, "Water");
    Ask(&Client::ChangeMyGuildJoinPolicy, JoinPolicy::ByInvitation);
    // The cached details are copied into the list before the server is asked, as a braced list is
    // evaluated from left to right. The fresh reply therefore cannot hide a cache that the changes
    // failed to update.
    for (const GlimmetsGuildDetails& details : {*Guilds().MyGuildDetails, Ask(&Client::GetGuildDetails, id)})
    {
        EXPECT_EQ(std::tie(details.name, details.description, details.language, details.nation),
                  std::tuple("Bouncers", "", "fr", "Water"));
        EXPECT_EQ(details.joinPolicy, JoinPolicy::ByInvitation);
        // This many milliseconds after the epoch falls in July 2017, so a date left at the epoch
        // would fail.
        EXPECT_GT(details.creationDate, DateTime::FromUnixMilliseconds(1'500'000'000'000));
    }
    // After the restart the test asks for the room's name without first fetching the guild. Once
    // the guild is destroyed there must be no room left to name.
    StartAgain();
    EXPECT_EQ(Guilds().GetChatRoomName(), fmt::format("Glimmets.Guild.main.{}", id));
    EXPECT_TRUE(Ask(&Client::DestroyMyGuild));
    EXPECT_EQ(Guilds().GetChatRoomName(), std::nullopt);
    EXPECT_EQ(Post(bob, "guilds/getDetails", id)["errorCode"], "NoSuchGuild");
}

TEST_F(GuildsTest, MembersAreAdmittedPromotedAndKicked)
{
    // The server is asked with the name in lower case, whereas GetChatRoomName gives it with
    // capitals.
    const std::string room = fmt::format("glimmets.guild.main.{}", id);
    Post(eve, "guilds/apply", id);
    EXPECT_EQ(Ask(&Client::GetApplicationsToMyGuild).at(0).playerId, eve.account);
    Ask(&Client::RejectApplicationToMyGuild, eve.account);
    EXPECT_EQ(Post(eve, "guilds/getMyPendingGuilds")["pendings"].Size(), 0u);
    Ask(&Client::InviteToMyGuild, eve.account);
    EXPECT_EQ(Ask(&Client::GetInvitationsToMyGuild).at(0).pendingType, PendingType::Invitation);
    // An invitation alone opens no chat. The right comes with membership and goes again with the
    // kick below.
    EXPECT_FALSE(MayChat(eve, room));
    EXPECT_EQ(Post(eve, "guilds/acceptInvitation", id), id);
    EXPECT_TRUE(MayChat(eve, room));
    Admit(bob);

    Ask(&Client::GetMyGuildDetails);
    const std::vector<GuildMember> members = Ask(&Client::GetMyGuildMembers);
    // The list holds shared pointers, so this one points to the same details as the client's
    // cache. The new rank has to show up in it without another fetch.
    const GuildMember bobs = *std::ranges::find(members, bob.account, &GlimmetsMemberDetails::playerId);
    Ask(&Client::ChangeMemberRank, id, bob.account, GuildRank::Officer);
    EXPECT_EQ(bobs->rank, GuildRank::Officer);
    Ask(&Client::KickMember, id, eve.account);
    // Three were in the guild, and the player and Bob remain. The cached list has to shrink
    // without being fetched again.
    EXPECT_EQ(Guilds().MyGuildMemberDetails->size(), 2u);
    EXPECT_FALSE(MayChat(eve, room));

    // Handing over the lead makes the former leader an officer. When Bob then leaves, the lead has
    // to fall back to the player, the one member remaining.
    Ask(&Client::ChangeLeader, id, bob.account);
    EXPECT_EQ(Guilds().MyGuildDetails->leaderId, bob.account);
    EXPECT_EQ(Guilds().GetMyDetails()->rank, GuildRank::Officer);
    Post(bob, "guilds/leave", id);
    EXPECT_EQ(Ask(&Client::GetMemberDetails, id, me).rank, GuildRank::Leader);
}

TEST_F(GuildsTest, ThePlayerAppliesIsInvitedAndJoinsAComputerGuild)
{
    Ask(&Client::GetMyGuildDetails);
    int idWhenCalledBack = 0;
    // Called without Ask, because the callback has to note the guild's id at the moment it runs:
    // by then it must already be -1.
    Guilds().LeaveGuild(id, [&](int) { idWhenCalledBack = Guilds().MyGuildId; }, {});
    ASSERT_TRUE(AwaitIdle());
    // The last line of the log is the newest event. Its additional details are JSON held in a
    // string, so they are parsed a second time, and they must carry guild id 0 and not the id just
    // left.
    const Json left = Json::Parse(Strings::Lines(Files::ReadText(device::PrivateFile("analytics.jsonl"))).back());
    EXPECT_EQ(left["details1"], "guild_leave");
    EXPECT_EQ(Json::Parse(left["additionalDetails"].AsString())["guild"]["id"], 0);
    EXPECT_EQ(idWhenCalledBack, -1);
    EXPECT_FALSE(Guilds().MyGuildDetails || Guilds().IsInGuild());
    const int bobs =
        Post(bob, "guilds/create", Json::Object{{"name", "Bobs"}, {"language", "en"}, {"joinPolicy", "ByApplication"}})
            .AsInt();
    Ask(&Client::ApplyToGuild, bobs, "Bobs");
    Send("/java06/v1/guilds/invite", Json(Json::Object{{"guildId", bobs}, {"playerId", me}}).Dump(), bob.headers);
    // Bob sent the invitation, so the client has to fetch before it can know of it. An application
    // and an invitation to the same guild may stand side by side.
    Ask(&Client::GetMyPendingGuilds);
    EXPECT_EQ(Guilds().MyPendingApplication->guildName, "Bobs");
    EXPECT_TRUE(Guilds().MyPendingInvitations->contains(bobs));
    Ask(&Client::CancelApplication, bobs);
    Ask(&Client::DeclineInvitation, bobs);
    // The cache has to be empty before the next line fetches again and shows that the server
    // agrees.
    EXPECT_TRUE(!Guilds().MyPendingApplication && Guilds().MyPendingInvitations->empty());
    EXPECT_TRUE(Ask(&Client::GetMyPendingGuilds).empty());

    const GlimmetsGuildSummary second = Ask(&Client::GetMyJoinableGuilds, "en", 1, 1).at(0);
    // This ending marks a computer's guild. The server refuses it to a player who founds one, as
    // the test of forbidden requests shows.
    EXPECT_TRUE(second.name.ends_with("(CPU)"));
    // The reply is lost, and the repeat must not be refused as a second joining.
    AddFault({.kind = server::Fault::Kind::DropReply, .match = "guilds/join"});
    EXPECT_EQ(Ask(&Client::JoinGuild, second.id), second.id);
    // The summary was read before joining, so there is exactly one member more. A repeat that
    // counted twice would break this.
    EXPECT_EQ(std::ssize(Ask(&Client::GetMyGuildMembers)), second.memberCount + 1);
}

TEST_F(GuildsTest, AGuildDeclinesAnApplicationAndRevokesAnInvitation)
{
    const auto pendings = [&] { return Post(eve, "guilds/getMyPendingGuilds")["pendings"].Size(); };
    const int bobs =
        Post(bob, "guilds/create", Json::Object{{"name", "Bobs"}, {"language", "en"}, {"joinPolicy", "ByApplication"}})
            .AsInt();
    // The same guild and player serve all three requests that send makes, so who asks and at which
    // endpoint are the only differences.
    const std::string aboutEve = Json(Json::Object{{"guildId", bobs}, {"playerId", eve.account}}).Dump();
    const auto send = [&](const Peer& peer, const std::string& endpoint) {
        return Send("/java06/v1/guilds/" + endpoint, aboutEve, peer.headers).status;
    };
    Post(eve, "guilds/apply", bobs);
    ASSERT_EQ(pendings(), 1u);
    // Only the guild may answer for the guild.
    EXPECT_NE(send(eve, "declineApplication"), 200);
    EXPECT_EQ(pendings(), 1u);
    EXPECT_EQ(send(bob, "declineApplication"), 200);
    EXPECT_EQ(pendings(), 0u);

    EXPECT_EQ(send(bob, "invite"), 200);
    ASSERT_EQ(pendings(), 1u);
    EXPECT_EQ(send(bob, "revokeInvitation"), 200);
    EXPECT_EQ(pendings(), 0u);
    // Being gone from Eve's list is not enough: accepting the revoked invitation must fail as
    // well.
    EXPECT_TRUE(Post(eve, "guilds/acceptInvitation", bobs).Contains("errorCode"));
}

TEST_F(GuildsTest, ForbiddenRequestsAreRefusedWithoutChange)
{
    Admit(bob);
    // Bob reads the state because he is a member, and getMyMembers answers for the guild of
    // whoever asks.
    const auto state = [&] {
        return Json(Json::Array{Post(bob, "guilds/getDetails", id), Post(bob, "guilds/getMyMembers"),
                                Post(bob, "guilds/getRankPermissions", id)});
    };
    using Requests = std::vector<std::pair<std::string, Json>>;
    // Each request must answer with an error code, but the state is compared once, after the whole
    // batch. A difference there means that one of the batch took effect, not which one.
    const auto expectRefused = [&](const Peer& peer, const Requests& requests) {
        const Json before = state();
        for (const auto& [endpoint, body] : requests)
            EXPECT_TRUE(Post(peer, "guilds/" + endpoint, body).Contains("errorCode")) << endpoint << body.Dump();
        EXPECT_EQ(state(), before);
    };
    // The same list is refused to Bob, who is an ordinary member, and to Eve, who is in no guild.
    const Requests needingPermission{{"destroy", id},
                                     {"changeName", About(0, {{"newName", "X"}})},
                                     {"changeDescription", About(0, {{"newDescription", "X"}})},
                                     {"changeLanguage", About(0, {{"newLanguage", "X"}})},
                                     {"changeNation", About(0, {{"newNation", "X"}})},
                                     {"changeJoinPolicy", About(0, {{"newJoinPolicy", "Open"}})},
                                     {"invite", About(eve.account)},
                                     {"kick", About(me)},
                                     {"changeLeader", About(bob.account)},
                                     {"changeMemberRank", About(bob.account, {{"newRank", 2}})},
                                     {"changeRankPermissions", About(0, {{"rank", 3}, {"newPermissions", -1}})}};
    expectRefused(bob, needingPermission);
    expectRefused(eve, needingPermission);
    const auto founding = [](const char* name) { return Json::Object{{"name", name}, {"joinPolicy", "Open"}}; };
    // Eve was neither invited nor admitted, and the guild is not open. The four names fail in
    // different ways: one differs from "Rollers" only in case, one is blank, one carries colour
    // markup and one has the ending of a computer's guild.
    expectRefused(eve, {{"join", About(0)},
                        {"acceptInvitation", id},
                        {"leave", id},
                        {"getMemberDetails", About(me)},
                        {"getApplicationsToMyGuild", id},
                        {"create", founding("ROLLERS")},
                        {"create", founding(" ")},
                        {"create", founding("[FF0000]Red")},
                        {"create", founding("Fakes (CPU)")}});

    Ask(&Client::ChangeMemberRank, id, bob.account, GuildRank::Officer);
    // The list starts with rank 1, so index 1 holds the permissions of rank 2, the officers.
    const int officer = Ask(&Client::GetAllRankPermissions, id).at(1).permissions;
    Ask(&Client::ChangeRankPermissions, id, 2,
        GuildUtils::GrantGuildPermission(GuildPermission::ChangeRankPermissions, officer));
    // Bob may now change permissions, so those two refusals must have another ground than a
    // missing permission. He also cannot touch the leader, accept Eve, who has not applied, or
    // found a second guild while he is in one.
    expectRefused(bob, {{"kick", About(me)},
                        {"changeMemberRank", About(me, {{"newRank", 3}})},
                        {"acceptApplicant", About(eve.account)},
                        {"changeRankPermissions", About(0, {{"rank", 2}, {"newPermissions", 1}})},
                        {"changeRankPermissions", About(0, {{"rank", 3}, {"newPermissions", 3}})},
                        {"create", founding("Second")}});
}

} // namespace
} // namespace glimmets
