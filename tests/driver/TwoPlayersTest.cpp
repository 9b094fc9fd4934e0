// Two players, each with a game and a data folder of their own, against one server that runs as a process apart, as
// it does for friends who share one. They take turns: one game quits before the other starts, and whatever passes
// between them goes through the server.
#include "driver/Driver.h"

#include "driver/Script.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/platform/Platform.h"
#include "game/social/pvp/screens/OpponentMenus.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

namespace driver
{
namespace
{

using namespace engine;
using testing::HasSubstr;
using testing::Not;

// As long as a name may be, in three scripts; names may not hold brackets, so markup is tried in the chat.
constexpr const char* longName = "Ωμέγα你好WWWWWWWWWWWWW";

class TwoPlayersTest : public testing::Test
{
protected:
    TwoPlayersTest()
    {
        const auto program = Platform::ProgramFolder() / "glimmets-server";
        output = popen(fmt::format("echo $$; exec '{}' --data '{}' --listen 127.0.0.1:0 --profile veteran",
                                   program.string(), (serverFolder / "server").string())
                           .c_str(),
                       "r");
        std::array<char, 100> address{};
        if (!output || fscanf(output, "%d Listening on %99s", &process, address.data()) != 2)
            throw Error("The server did not start");
        url = address.data();
    }

    ~TwoPlayersTest() override
    {
        if (process > 0)
            kill(process, SIGTERM);
        if (output)
            pclose(output);
    }

    // Plays the script in that player's game, then quits it; what the script printed, or else why it failed. The
    // step, when there is one, runs after the script and may look at the game.
    std::string Play(const TemporaryFolder& player, const std::string& script,
                     const std::function<void(Driver&)>& step = {})
    {
        std::istringstream source(script);
        std::ostringstream printed;
        Driver game({.dataFolder = player.Path(), .serverUrl = url});
        try
        {
            Script(source, "player.play").Play(game, printed);
            if (step)
                step(game);
            game.Quit();
            return printed.str();
        }
        catch (const DriveError& error)
        {
            return fmt::format("{}\nIn sight:\n{}", error.what(), game.Tree());
        }
    }

    TemporaryFolder serverFolder;
    TemporaryFolder leader;
    TemporaryFolder joiner;
    FILE* output = nullptr;
    int process = 0;
    std::string url;
};

// The first of the visible controls named so whose text contains this, as a name that a tap finds.
std::string ControlShowing(const Driver& game, const std::string& control, const std::string& text)
{
    std::istringstream tree(game.Tree());
    int seen = 0;
    for (std::string line; std::getline(tree, line);)
        if (line.ends_with("/" + control))
            ++seen;
        else if (seen > 0 && line.find("/" + control + "/") != std::string::npos &&
                 line.find(text) != std::string::npos)
            return fmt::format("{}#{}", control, seen);
    throw DriveError(fmt::format("No {} shows \"{}\"", control, text));
}

// The row of the ladder's opponents in which that player is offered, or else the empty text.
std::string LadderRowOf(const Driver& game, const std::string& player)
{
    const std::string tree = game.Tree();
    for (const char* row : {"Easy", "Medium", "Hard"})
        if (tree.find(fmt::format("/{}/Top/Who/Player \"{}\"", row, player)) != std::string::npos)
            return row;
    return "";
}

// Renames the player in the options screen, in place of the name that the field holds.
void Rename(Driver& game, const std::string& name)
{
    std::istringstream script("wait LandingPage\ntap Menu\nrun 0.5\ndrag 0.3 0.8 0.3 0.1\nrun 2\ntap Icon_Settings\n"
                              "tap ChangeName\nrun 1\ntap NameField\n");
    std::ostringstream printed;
    Script(script, "rename.play").Play(game, printed);
    for (int letter = 0; letter < 24; ++letter)
        Input::PostKey(Key::Backspace);
    game.Run(0.5f);
    game.Type(name);
    game.Tap("Save");
    game.WaitUntilGone("NamePanel");
    game.Tap("OptionsMenu/Back");
    game.Wait("LandingPage");
}

TEST_F(TwoPlayersTest, FoundAGuildTakeInAnotherPlayerChatAndFightTheirDefenders)
{
    ASSERT_EQ(Play(leader, "", [](Driver& game) { Rename(game, "Ada"); }), "");
    ASSERT_EQ(Play(joiner, "", [](Driver& game) { Rename(game, longName); }), "");

    // The leader founds a guild that takes players by application, lets its members invite, and sets who defends
    // them on the ladder.
    ASSERT_EQ(Play(leader, R"(wait LandingPage
tap Battle
tap Guilds
wait GuildBaseMenu
tap Create
wait GuildCreateMenu
tap GuildCreateMenu/Name
type Ada's Bouncers
tap GuildCreateMenu/Create
expect Your guild is ready
tap OK
tap MyGuild
wait GuildRosterMenu
expect Ada
tap Officers/Settings
wait MyGuildPopup
tap JoinPolicy/Edit
tap ByApp
tap Save
gone ChangeGuildInfoPopup
expect By Application
tap Permissions
tap Rank3
tap RankPermissionsItem#4
tap Save
tap RankPermissionsPopup/Close
run 2
)"),
              "");
    ASSERT_EQ(Play(leader, R"(wait LandingPage
tap Battle
run 0.6
tap Arena
tap Defenders/Edit
wait HeroSquadPanel
tap Slot1
tap viking
tap Done
wait Defenders
expect Viking
run 2
)"),
              "");

    // The other finds that guild, applies, and says something foul where everyone can read it.
    ASSERT_EQ(Play(joiner, R"(wait LandingPage
tap Battle
tap Guilds
wait GuildBaseMenu
tap Browse
wait JoinGuildItem
expect Ada's Bouncers
tap JoinGuildItem/Join
expect Your application to Ada's Bouncers is on its way
run 0.5
audit
tap OK
wait LandingPage
tap Battle
tap Guilds
wait GuildBaseMenu
tap Finder/Application
expect Ada's Bouncers
run 1
audit
tap No
run 2
)"),
              "");
    ASSERT_EQ(Play(joiner, R"(wait LandingPage
tap ChatNav
wait ChatRoomMenuHandler
tap Line
type [FF0000]Is[-] this damn ladder rigged?
tap Send
expect [FF0000]Is[-] this **** ladder rigged?
expect Ωμέγα
run 0.5
audit
)"),
              "");

    // The leader reads the global room, takes the applicant in and promotes them, and greets the guild.
    ASSERT_EQ(Play(leader, R"(wait LandingPage
tap ChatNav
wait ChatRoomMenuHandler
expect [FF0000]Is[-] this **** ladder rigged?
run 0.5
audit
back
wait LandingPage
tap Battle
tap Guilds
wait GuildsHexMapMenu
tap MyGuild
wait GuildRosterMenu
tap Officers/Settings
wait MyGuildPopup
tap Lists/Members
wait MemberCard
tap Pendings
wait ApplicationItem
expect Ωμέγα
run 0.5
audit
tap ApplicationItem/Accept
expect is now a member of your guild
run 0.5
audit
tap OK
gone GenericDialog
tap ManageApplicationsPopup/Close
run 1
)",
                   [](Driver& game) {
                       game.Tap(ControlShowing(game, "MemberCard", "Ωμέγα"));
                       game.Wait("ManageMemberPopup");
                       game.Tap("Promote");
                       game.Run(1);
                       game.Audit();
                       game.Tap("ManageMemberPopup/Close");
                       game.Run(1);
                   }),
              "");
    ASSERT_EQ(Play(leader, R"(wait LandingPage
tap Battle
tap Guilds
wait GuildsHexMapMenu
tap MyGuild
wait GuildRosterMenu
expect 2/30 Members
expect Officer
run 0.5
audit
tap ChatGroup
wait ChatRoomMenuHandler
tap GuildTab
tap Line
type Welcome! Mind that damn golem.
tap Send
expect Welcome! Mind that **** golem.
run 1
)"),
              "");

    // The new officer reads the guild's room and answers there.
    ASSERT_EQ(Play(joiner, R"(wait LandingPage
tap Battle
tap Guilds
wait GuildsHexMapMenu
tap ChatGroup
wait ChatRoomMenuHandler
tap GuildTab
expect Welcome! Mind that **** golem.
tap Line
type Thanks, I will stay out of its damn way.
tap Send
expect Thanks, I will stay out of its **** way.
run 0.5
audit
)"),
              "");

    // The leader reads the answer and shows the officer the door.
    ASSERT_EQ(Play(leader, R"(wait LandingPage
tap Battle
tap Guilds
wait GuildsHexMapMenu
tap ChatGroup
wait ChatRoomMenuHandler
expect Thanks, I will stay out of its **** way.
back
wait GuildsHexMapMenu
tap MyGuild
wait GuildRosterMenu
tap Officers/Settings
wait MyGuildPopup
tap Lists/Members
wait MyGuildMembersPopup
run 1
)",
                   [](Driver& game) {
                       game.Tap(ControlShowing(game, "MemberCard", "Ωμέγα"));
                       game.Wait("ManageMemberPopup");
                       game.Tap("Kick");
                       game.Run(1);
                       EXPECT_THAT(game.Tree(), Not(HasSubstr("Ωμέγα")));
                       game.Run(1);
                   }),
              "");

    // Out of the guild, the other can no longer read its room, and takes revenge on the ladder.
    ASSERT_EQ(Play(joiner, R"(wait LandingPage
tap ChatNav
wait ChatRoomMenuHandler
expect [FF0000]Is[-] this **** ladder rigged?
run 1
)",
                   [](Driver& game) {
                       if (game.Tree().find("GuildTab") != std::string::npos)
                       {
                           game.Tap("GuildTab");
                           game.Run(1);
                       }
                       EXPECT_THAT(game.Tree(), Not(HasSubstr("golem")));
                       EXPECT_THAT(game.Tree(), Not(HasSubstr("stay out of")));
                       game.Back();
                       game.Wait("LandingPage");
                       game.Tap("Battle");
                       game.Run(0.6f);
                       game.Tap("Arena");
                       game.Tap("Find");
                       game.Wait("Easy");
                       game.Run(1);
                       // The first player, new and so the lowest in score, is always among the nine nearest, and each
                       // set offers one of the three weakest as its easy opponent: a few refreshes, each waiting for
                       // its new set to show, bring them up.
                       const auto shownPlayers = [&] {
                           std::string players;
                           std::istringstream lines(game.Tree());
                           for (std::string line; std::getline(lines, line);)
                               if (line.find("/Top/Who/Player") != std::string::npos)
                                   players += line.substr(line.find('"')) + '\n';
                           return players;
                       };
                       // The screen takes one refresh a cooldown, counted in real time: a tap on Refresh sooner is
                       // lost, and with it the wait for a new set.
                       std::optional<double> refreshed;
                       for (int refresh = 0; refresh < 60 && LadderRowOf(game, "Ada").empty(); ++refresh)
                       {
                           const std::string before = shownPlayers();
                           if (refreshed)
                               game.RunUntil(
                                   [&] {
                                       return Time::Realtime() - *refreshed >=
                                              glimmets::UIPvpFindOpponentsMenu::refreshCooldown;
                                   },
                                   2 * float(glimmets::UIPvpFindOpponentsMenu::refreshCooldown));
                           game.Tap("Refresh");
                           refreshed = Time::Realtime();
                           game.RunUntil([&] { return shownPlayers() != before; }, 10);
                           game.Run(0.3f);
                       }
                       const std::string row = LadderRowOf(game, "Ada");
                       ASSERT_NE(row, "") << "the ladder never offered the first player to fight";
                       game.Tap(row + "/Challenge");
                       game.Wait("UIPvpBattleOpponentMenu");
                       game.Expect("Viking");
                       game.Tap("Edit");
                       game.Wait("HeroSquadPanel");
                       game.Tap("wiz");
                       game.Tap("zadezozi");
                       game.Tap("Done");
                       game.Wait("Fight");
                       game.Tap("Fight");
                       game.Wait("ArenaHUDMenu");
                       game.Run(4);
                       game.Tap("AutoPlay");
                       game.Wait("UIPvpBattleResultPopup", 600);
                       game.Run(1);
                       game.Audit();
                   }),
              "");
}

} // namespace
} // namespace driver
