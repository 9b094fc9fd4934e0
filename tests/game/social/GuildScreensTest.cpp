// The screens that need a second player, who here speaks to the server directly.
#include "game/battle/BattleManager.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/screens/GuildBaseMenu.h"
#include "game/social/screens/GuildNavs.h"
#include "game/social/screens/GuildRosterMenu.h"
#include "game/social/screens/JoiningPopups.h"
#include "game/social/screens/MyGuildPopup.h"
#include "game/ui/hub/LandingPage.h"
#include "game/ui/menus/LoadScreenBase.h"
#include "support/MenuTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{
namespace
{

using GuildScreens::Guilds;
using testing::IsEmpty;

// Twenty letters from the Latin, Cyrillic and Greek alphabets, which take 28 bytes in UTF-8, so
// the length in letters and the length in bytes differ. The tests look for it on the screens
// exactly as it stands here.
constexpr const char* WideName = "WWWWWWWWWWWWЖЖЖЖΩΩΩΩ";

class GuildScreensTest : public WithMenus<PlayerTest>
{
protected:
    // Bob's name is written straight into his account on the server, so the client can learn it
    // only from the server's replies.
    void SetUp() override
    {
        PlayerTest::SetUp();
        bob = LogInAs("bob");
        WithAccount(bob.account, [](server::Account& account) { account.SetDisplayName(WideName); });
    }

    // The order matters: the replies have to be in before the menus can settle on what those
    // replies changed.
    static void AwaitReplies()
    {
        AwaitIdle();
        Settle();
    }

    // Waits on both sides of the tap, so the control is there to be tapped and the caller may
    // check the result at once. The audit runs before the tap and names the control about to be
    // pressed. The screen that the last press of a test leads to is therefore not audited here,
    // and a test that wants that calls AuditInterface itself.
    static void Press(std::string_view name)
    {
        AwaitReplies();
        EXPECT_THAT(driver::AuditInterface(), IsEmpty()) << "before " << name;
        Tap(name);
        AwaitReplies();
    }

    // Bob's guild takes members by application, so a player who applies stays pending until Bob
    // acts. The long runs of wide letters go through the same screens as ordinary text. Returns
    // the id of the new guild.
    int BobFounds()
    {
        const Json guild = Json::Object{{"name", std::string(24, 'W')},
                                        {"description", std::string(128, 'W')},
                                        {"language", "en"},
                                        {"joinPolicy", "ByApplication"}};
        return Post(bob, "guilds/create", guild).AsInt();
    }

    static int MyId() { return NetworkManager::DataServer()->UserId(); }

    /// The text of the visible label whose path ends so.
    static std::string LabelText(std::string_view path)
    {
        // Matching the end of the path lets a caller write "Pending/Value" without knowing the
        // parents. The first match wins, and a miss gives a readable text, so a failed comparison
        // says what was wrong.
        for (const ShownItem& item : driver::VisibleItems())
            if (const auto* label = dynamic_cast<const Label*>(item.widget);
                label && item.object->Path().ends_with(path))
                return label->Text();
        return "none in sight";
    }

    Peer bob;
};

TEST_F(GuildScreensTest, AnApplicantIsAcceptedPromotedAndKicked)
{
    Guilds().CreateGuild("Rollers", "", "", "en", JoinPolicy::ByApplication, {}, {});
    AwaitIdle();
    // Known before Bob applies, as they are once the guild's screen has opened.
    Guilds().GetMyGuildDetails({}, {});
    AwaitIdle();
    // The client takes no part in this request, so the count of 1 below has to come from what it
    // asks the server afterwards.
    Post(bob, "guilds/apply", Guilds().MyGuildId);
    Open<MyGuildPopup>();
    Press("Members");
    EXPECT_EQ(LabelText("Pending/Value"), "1");
    Press("Pendings");
    Press("Accept");
    EXPECT_TRUE(Shows(std::string(WideName) + " is now a member of your guild."));
    Press("OK");
    Press("Close");
    EXPECT_TRUE(Shows(WideName));
    Press("MemberCard");
    Press("Promote");
    // The server is asked, not the screen: Bob stands second, after the founder, and one promotion
    // has brought him to rank 2.
    EXPECT_EQ(Post(bob, "guilds/getMyMembers")["members"].At(1).At("rank"), 2);
    Press("Kick");
    // The server answers -1 for a player who is in no guild.
    EXPECT_EQ(Post(bob, "guilds/getGuildIdForPlayer"), -1);
    EXPECT_TRUE(Shows("Applications"));
    EXPECT_FALSE(Shows(WideName));
}

TEST_F(GuildScreensTest, ThePlayerWithdrawsIsInvitedAndLearnsOfBeingKicked)
{
    const int id = BobFounds();
    // One body serves both the invitation and the later kick, as each names the guild and the
    // player.
    const Json aboutMe = Json::Object{{"guildId", id}, {"playerId", MyId()}};
    Guilds().ApplyToGuild(id, "Bobs", {}, {});
    AwaitIdle();
    Open<JoinGuildPopup>();
    AwaitReplies();
    EXPECT_TRUE(Shows("Application\nPending"));
    Press("Close");
    Open<CancelGuildAppPopup>();
    Press("Yes");
    // Bob's side of the matter shows that the withdrawal reached the server and did not merely
    // clear the client's own record.
    EXPECT_EQ(Post(bob, "guilds/getApplicationsToMyGuild", id)["pendings"].Size(), 0u);

    // Bob sends the invitation himself, so the client has to fetch its pending guilds before the
    // popup can offer it.
    Send("/java06/v1/guilds/invite", aboutMe.Dump(), bob.headers);
    Guilds().GetMyPendingGuilds({}, {});
    AwaitIdle();
    Open<MyInvitationsPopup>();
    Press("Accept");
    Open<GuildRosterMenu>();
    AwaitReplies();
    EXPECT_TRUE(Shows("2/30"));
    EXPECT_THAT(driver::AuditInterface(), IsEmpty());
    Back();

    // Nothing tells the client of the kick here. It still holds the guild until the roster asks,
    // and then both the notice and its own state have to change.
    Post(bob, "guilds/kick", aboutMe);
    Open<GuildRosterMenu>();
    AwaitReplies();
    EXPECT_TRUE(Shows("not a member"));
    EXPECT_FALSE(Guilds().IsInGuild());
}

// Bob disbands his guild behind the player's back. Whether the player next opens the guilds, or a guild screen asks the
// server about the guild they still believe in, they land where a player without a guild stands.
TEST_F(GuildScreensTest, AMemberOfADisbandedGuildLandsAmongTheGuildsToJoin)
{
    const std::vector<std::pair<const char*, std::function<void()>>> visits{
        {"the guilds", [] { BattleManager::ShowGuildsMapMenu(); }},
        {"the roster, the guild known", [] { Open<GuildRosterMenu>(); }},
        {"the roster, the guild not fetched yet",
         [] {
             Guilds().MyGuildDetails.reset();
             Open<GuildRosterMenu>();
         }},
    };
    for (const auto& [visit, action] : visits)
    {
        SCOPED_TRACE(visit);
        // Each round needs a guild of its own, as the round before destroyed its one. The open
        // policy lets the player join without an application.
        const Json guild = Json::Object{{"name", "Bobs"}, {"language", "en"}, {"joinPolicy", "Open"}};
        const int id = Post(bob, "guilds/create", guild).AsInt();
        Guilds().JoinGuild(id, {}, {});
        Guilds().GetMyGuildDetails({}, {});
        AwaitIdle();
        // Without this check a failed joining would let the later expectation of being in no guild
        // pass for the wrong reason.
        ASSERT_TRUE(Guilds().IsInGuild());
        Post(bob, "guilds/destroy", id);

        action();
        // The roster asks once the screen is in, and lands the player once the answer is in.
        Await([] { return Menus().Peek().As<GuildBaseMenu>() && !Menus().Transition().IsMenuPreparing(); }, 5);
        AwaitReplies();
        EXPECT_FALSE(Guilds().IsInGuild());
        const Handle<MenuBase> top = Menus().Peek();
        ASSERT_TRUE(top.As<GuildBaseMenu>()) << "on top: " << (top ? top->GetObject().Name() : "nothing");
        EXPECT_TRUE(top->ContextAs<GuildBaseMenu::Context>()->JoinMode);
        // An alert may be left on the way. It is closed before the menus are unwound to the
        // landing page, from which the next visit starts.
        if (Alerts().Peek())
            Alerts().Pop();
        Menus().PopUntil<LandingPage>();
        Settle();
    }
}

// The sender's return value says whether a request was queued. False must leave the load screen
// away, and true must keep it up until the answer comes. Both calls share one counter, so a final
// count of 1 also shows that the dropped request never ran its callback.
TEST_F(GuildScreensTest, OnlyAQueuedRequestHoldsTheLoadScreen)
{
    const auto isLoading = [] { return Menus().Transition().SharedLoadScreen()->IsShowing(); };
    int finished = 0;
    GuildScreens::SendBehindLoadScreen([](Callback, GlimmetsGuildServer::Failed) { return false; },
                                       [&] { ++finished; });
    Settle();
    EXPECT_FALSE(isLoading()) << "a dropped request never answers";

    Callback answer;
    GuildScreens::SendBehindLoadScreen(
        [&](Callback onFinished, GlimmetsGuildServer::Failed) {
            // Keeping the callback lets the test decide when the answer arrives, and so look at
            // the load screen while the request is still open.
            answer = std::move(onFinished);
            return true;
        },
        [&] { ++finished; });
    Settle();
    EXPECT_TRUE(isLoading());
    answer();
    Settle();
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(finished, 1);
}

TEST_F(GuildScreensTest, TheBankCardCountsTheEventsItems)
{
    // The routine is stepped by hand until Step returns false, because the card needs the running
    // event that it sets up.
    Routine loading = GuildEventManager::Instance().Initialize();
    ASSERT_TRUE(Await([&] { return !loading.Step(); }));
    NavStack::InstantiateAndPushNav(
        Resources::Load<SceneObject>("UI/Menus/Guilds/BankNav")->GetComponent<GuildBankNav>());
    Give("INVENTORY.EVENT_CURRENCY", 1234);
    // Spending 3 of 10 leaves the "7/10" expected below, while the 1234 given above has to appear
    // with its thousands separated.
    GuildEventManager::RunningEvent()->GetGumptionManager()->ConsumeStamina(3, "Test");
    RunFor(2);
    EXPECT_TRUE(Shows("1,234"));
    EXPECT_TRUE(Shows("7/10"));
    EXPECT_THAT(driver::AuditInterface(), IsEmpty());
}

// A place is one more than the number of members ahead. Members 2 and 3 tie on 300 points behind
// member 4 and share place 2, so place 3 is left out. Member 1 has no score at all, yet is still
// listed, with three ahead and so in place 4.
TEST(GuildRosterTest, EqualPointsShareAPlace)
{
    std::vector<GuildMember> members;
    for (const int id : {1, 2, 3, 4})
        members.push_back(std::make_shared<GlimmetsMemberDetails>(GlimmetsMemberDetails{.playerId = id}));
    std::vector<std::pair<int, int>> places;
    for (const GuildMemberRow& row : GuildRosterMenu::ConsolidateLeaderboard(
             members, {{.userID = 4, .points = 500}, {.userID = 2, .points = 300}, {.userID = 3, .points = 300}}))
        places.emplace_back(row.details->playerId, row.rank);
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{4, 1}, {2, 2}, {3, 2}, {1, 4}}));
}

} // namespace
} // namespace glimmets
