/*
 * Plays short scripts against a small menu and checks what they print or how they fail. The
 * fixture builds the menu from a template, the script's taps reach its buttons, and the label's
 * count shows which clicks arrived. A script that fails comes back as its error text, so success
 * and failure are both compared as strings.
 */
#include "driver/Driver.h"

#include "driver/Script.h"
#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/text/Label.h"

#include <gmock/gmock.h>
#include <sstream>

namespace driver
{
namespace
{

using namespace engine;
using testing::HasSubstr;

// A menu whose two buttons count taps, and one of which opens a popup over everything.
struct PracticeMenu : Component
{
    // The template refers to fields and methods by these names, so a handler missing here could
    // not be named by a button's onClick.
    static void Describe(Type<PracticeMenu>& type)
    {
        type.Field("label", &PracticeMenu::label);
        type.Field("popup", &PracticeMenu::popup);
        type.Method("OnCount", &PracticeMenu::OnCount);
        type.Method("OnOpen", &PracticeMenu::OnOpen);
        type.Method("OnFail", &PracticeMenu::OnFail);
    }
    void OnCount() { label->SetText(fmt::format("Tapped {} times", ++taps)); }
    void OnOpen() { popup->SetActive(true); }
    void OnFail() { throw Error("out of order"); }

    Handle<Label> label;
    Handle<SceneObject> popup;
    int taps = 0;
};
REGISTER_TYPE(PracticeMenu, Component);

class DriverTest : public testing::Test
{
protected:
    DriverTest()
    {
        // Two elements share the name Item so that scripts need Item#2 for the second. Popup
        // starts inactive, and once opened its large touch area at depth 9 covers the buttons. The
        // driver is a member, so it already exists when this runs.
        Instantiate(Templates::Build(Json::Parse(R"({"name":"Menu",
          "components":{"InterfaceRoot":{},"PracticeMenu":{"label":"$Count","popup":"$Popup"}},"children":[
            {"name":"Item","position":[0,200,0],
             "components":{"Widget":{"size":100},"TouchArea":{},"Button":{"onClick":"OnCount"}},
             "children":[{"name":"Count","components":{"Label":{}}}]},
            {"name":"Item","components":{"Widget":{"size":100},"TouchArea":{},"Button":{"onClick":"OnOpen"}}},
            {"name":"Broken","position":[0,-200,0],
             "components":{"Widget":{"size":100},"TouchArea":{},"Button":{"onClick":"OnFail"}}},
            {"name":"Popup","active":false,"components":{"Widget":{"size":2000,"depth":9},"TouchArea":{}}}]})")));
    }

    // What the script printed, or else why it failed.
    std::string Play(const std::string& text)
    {
        std::istringstream source(text);
        std::ostringstream output;
        try
        {
            Script(source, "test.play").Play(game, output);
            return output.str();
        }
        catch (const DriveError& error)
        {
            // Only failures of the driver become text. Another exception would go on and fail the
            // test itself.
            return error.what();
        }
    }

    Driver game{{.scene = ""}};
};

TEST_F(DriverTest, TapsByNameAndPlaceReachTheirControls)
{
    // Three ways to hit the same button: by name, through the label inside it, and by a place
    // given as fractions of the screen. Together they make the count 3.
    EXPECT_EQ(Play("# A comment\n\nwait PracticeMenu\ntap Item\ntap Menu/Count\ntouch 0.5 0.32\nexpect Tapped 3 times\n"
                   "gone Popup\ntap Item#2\nwait Popup 0"),
              "");
    EXPECT_THAT(Play("tree"), HasSubstr("Menu/Item/Count \"Tapped 3 times\""));
}

TEST_F(DriverTest, PlacesCanBeNamedAndMovesGoByAnOffset)
{
    // The small move stays on the button, so press, move and release still make a click, as does
    // the short drag: 1, 2, then 3.
    EXPECT_EQ(Play("wait PracticeMenu\ntouch Item\nexpect Tapped 1 times\npress Item\nmove by 0.01 -0.01 2\nrelease\n"
                   "expect Tapped 2 times\ndrag Item by 0 0.01\nexpect Tapped 3 times"),
              "");
    // Far enough away, the finger leaves the button and the press is no click.
    EXPECT_EQ(Play("drag Item by 0 0.4\nrun 0.5\ntree"), Play("tree"));
    EXPECT_THAT(Play("tree"), HasSubstr("\"Tapped 3 times\""));
}

TEST_F(DriverTest, AFailureNamesItsLineAndItsCause)
{
    const std::pair<const char*, const char*> cases[] = {
        {"run 0.1\nwait Popup 1", "test.play:2: wait Popup 1: \"Popup\" did not appear"},
        {"gone Menu 1", "is still there"},
        {"tap Nothing", "is not there"},
        {"expect Victory", "no label shows"},
        {"type hello", "no text field"},
        {"dance", "no such command"},
        {"drag 0.1 0.2", "expected a number"},
        {"move by 0.1", "expected a number"},
        {"press Nothing", "\"Nothing\" is not there"},
        {"back twice", "too many arguments"},
        {"tap Broken", "out of order"},
        {"allow out of order\ntap Broken\ntap Item#2\ntap Item", ":4: tap Item: \"Item\" is covered by Menu/Popup"},
    };
    for (const auto& [script, failure] : cases)
        EXPECT_THAT(Play(script), HasSubstr(failure));
}

TEST_F(DriverTest, ARestartKeepsTheDataFolderAndTheSkippedTime)
{
    const DateTime start = Clock::UtcNow();
    Preferences::SetInt("visits", 3);
    // The menu was made by the fixture, so a restart leaves it behind, with no time allowed for it
    // to go.
    EXPECT_EQ(Play("skip 3600\nrun 2\nrestart\ngone Menu 0"), "");
    EXPECT_EQ(Preferences::GetInt("visits"), 3);
    // 3600 seconds skipped and 2 played make 3602, so the restart must not take the skipped time
    // back.
    EXPECT_NEAR((Clock::UtcNow() - start).TotalSeconds(), 3602, 0.1);
}

} // namespace
} // namespace driver
