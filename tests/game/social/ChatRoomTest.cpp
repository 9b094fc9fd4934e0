#include "driver/Driver.h"
#include "driver/Script.h"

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

} // namespace
} // namespace glimmets
