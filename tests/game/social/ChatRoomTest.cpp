#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/core/Clock.h"
#include "game/publisher/chat/TarnwickChat.h"

#include <gmock/gmock.h>
#include <sstream>

namespace glimmets
{
namespace
{

using testing::HasSubstr;

// The player, renamed in the settings, goes on chatting in the same run.
TEST(ChatRoomTest, AfterARenameThePlayersNextLineIsTheirOwn)
{
    driver::Driver game;
    std::istringstream script(R"(wait LandingPage
tap Menu
run 0.5
drag 0.3 0.8 0.3 0.1
run 2
tap Icon_Settings
tap ChangeName
expect Player1
tap NameField
type " the Bold"
tap Save
gone NamePanel
tap OptionsMenu/Back
wait LandingPage
tap ChatNav
wait ChatRoomMenuHandler
tap Line
type Still me
tap Send
expect Still me
)");
    std::ostringstream printed;
    driver::Script(script, "rename.play").Play(game, printed);

    const std::string tree = game.Tree();
    EXPECT_THAT(tree, HasSubstr(R"(OwnBubble/Card/Sender "Player1 the Bold")"));
    EXPECT_THAT(tree, HasSubstr(R"(OwnBubble/Card/Message "Still me")"));
    game.Back();
    game.Wait("LandingPage");
    game.Expect("[Player1 the Bold]: Still me");
}

// A line of someone else's, heard as the chat's socket hands it over.
void Hear(const std::string& body)
{
    const Json line = Json::Object{{"roomName", "glimmets.global"},
                                   {"nickname", "Ann"},
                                   {"body", body},
                                   {"timestamp", Clock::UtcNow().ToString(DateTime::WireFormat)}};
    TarnwickChat::Instance().MessageCallbackHandler(line.Dump());
}

std::string Line(int number)
{
    return fmt::format("Line {:02}", number);
}

// Whether the line is on show in the chat's list.
bool InView(const driver::Driver& game, const std::string& body)
{
    return game.Tree().find("/Card/Message \"" + body + '"') != std::string::npos;
}

// The chat opens on its newest lines and goes to them when the player speaks. Lines that come in follow the newest
// into view, unless the player has scrolled up to read: then the lines read stay put.
TEST(ChatRoomTest, TheListShowsTheNewestLinesUnlessThePlayerReadsOlderOnes)
{
    driver::Driver game;
    game.Wait("LandingPage");
    for (int number = 1; number <= 20; ++number)
        Hear(Line(number));
    const auto open = [&] {
        game.Tap("ChatNav");
        game.Wait("ChatRoomMenuHandler");
        game.Run(1);
    };
    const auto scrollToOldest = [&] {
        for (int pull = 0; pull < 4; ++pull)
            game.Drag({0.5f, 0.25f}, {0.5f, 0.75f}, 4);
        game.Run(2);
        ASSERT_TRUE(InView(game, Line(1)));
    };
    open();
    EXPECT_TRUE(InView(game, Line(20)));
    EXPECT_FALSE(InView(game, Line(1)));

    scrollToOldest();
    for (int number = 21; number <= 23; ++number)
    {
        Hear(Line(number));
        game.Run(0.3f);
    }
    EXPECT_TRUE(InView(game, Line(1))) << "the lines read move away";
    EXPECT_FALSE(InView(game, Line(23)));

    game.Back();
    game.WaitUntilGone("ChatRoomMenuHandler");
    open();
    EXPECT_TRUE(InView(game, Line(23))) << "opened again where it was left";
    EXPECT_FALSE(InView(game, Line(1)));

    Hear(Line(24));
    game.Run(0.5f);
    EXPECT_TRUE(InView(game, Line(24)));

    scrollToOldest();
    game.Tap("Line");
    game.Type("Mine");
    game.Tap("Send");
    game.Run(1);
    EXPECT_TRUE(InView(game, "Mine")) << "the player's own line is out of sight";
    EXPECT_FALSE(InView(game, Line(1)));
}

} // namespace
} // namespace glimmets
