/*
 * Tests the popups and the side menu through what a player sees and taps: which texts show, which
 * button answers, and what the back key does. Many callbacks record how many menus were open when
 * they ran, which tells whether a popup answers before or after it closes. Connection and system
 * errors go on the separate Alerts stack, so the count of ordinary menus leaves them out. The side
 * menu tests need a player or a whole world, and so use other fixtures than the popups.
 */
#include "device/SocialAccount.h"
#include "engine/core/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/text/Label.h"
#include "game/maps/data/TowersMapData.h"
#include "game/net/account/ChooseAccountPopup.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/hints/ActionablesManager.h"
#include "game/ui/hub/HamburgerCells.h"
#include "game/ui/hub/HamburgerMenu.h"
#include "game/ui/hub/PushNotificationRequestPopup.h"
#include "game/ui/popups/ConnectionErrorPopup.h"
#include "game/ui/popups/GenericDialog.h"
#include "game/ui/popups/SimpleMessagePopup.h"
#include "game/ui/popups/SystemErrorPopup.h"
#include "support/MenuTest.h"
#include "support/PlayerTest.h"
#include "support/WorldTest.h"

#include <gtest/gtest-spi.h>

namespace glimmets
{
namespace
{

struct PopupsTest : MenuTest
{
    // Makes a callback that adds its label and the number of open menus to the notes. "right0"
    // means that the right button answered once its dialog had closed; "ok1" means that the popup
    // was still open. The callback keeps a pointer to the fixture, so it must not run after the
    // test.
    Callback Note(std::string what)
    {
        return [=, this] { notes += what + std::to_string(Menus().Count()); };
    }

    std::string notes;
};

TEST_F(PopupsTest, DialogAnswersAfterItHasClosedAndNotAtAllOnBack)
{
    // The left button is given no text and falls back to "Yes".
    GenericDialog::Show("Quit", "Really?", {}, Note("left"), "Stay", Note("right"));
    Settle();
    EXPECT_TRUE(Shows("Really?") && Shows("Yes") && Shows("Stay"));
    // The audit returns its complaints as a list, so an empty one is a pass.
    EXPECT_EQ(driver::AuditInterface(), std::vector<std::string>());
    Tap("Right");
    EXPECT_EQ(notes, "right0");

    // With a single callback the dialog has one button, which reads "OK".
    GenericDialog::Show("", "Done", {}, Note("ok"));
    Settle();
    EXPECT_TRUE(Shows("OK") && !Shows("Stay"));
    Back();
    EXPECT_EQ(Menus().Count(), 0);
    EXPECT_EQ(notes, "right0");
}

// The tests' taps go where a finger would: a button that something clear lies over, such as the input blocker, is out
// of reach, and a test that taps it fails and says what took the touch.
TEST_F(PopupsTest, ATestTapsOnlyWhatAFingerCouldReach)
{
    GenericDialog::Show("Quit", "Really?", {}, Note("left"), "Stay", Note("right"));
    Settle();
    Menus().Transition().PushInputBlocker();
    Settle();
    // The macro catches the failure and compares its text. It runs the statement in a static
    // function, so neither locals nor members of the fixture can be used in it.
    EXPECT_FATAL_FAILURE(Tap("Right"), "a touch on its middle reaches MenuSystem/Menus/UIRoot/InputBlocker");
    Menus().Transition().PopInputBlocker();
    Settle();
    EXPECT_EQ(notes, "");
    Tap("Right");
    EXPECT_EQ(notes, "right0");
}

TEST_F(PopupsTest, MessageAnswersFirstAndThenClosesItselfRatherThanWhatTheAnswerOpened)
{
    const auto context = std::make_shared<SimpleMessagePopup::Context>();
    context->okOnly = true;
    context->okText = "Got it";
    context->callback = [this](SimpleMessagePopup::Response response) {
        EXPECT_EQ(response, SimpleMessagePopup::Response::OK);
        Note("ok")();
        // Opens a dialog from inside the answer. The message then has to close itself and not
        // simply the top menu, which is now this dialog.
        GenericDialog::Show("Next", "Another");
    };
    Open<SimpleMessagePopup>(context);
    EXPECT_TRUE(Shows("Got it") && !Shows("Yes"));
    Tap("OK");
    EXPECT_EQ(notes, "ok1");
    EXPECT_EQ(Menus().Count(), 1);
    EXPECT_TRUE(Shows("Another"));

    // The same context without a text: the label of the first popup must not linger in the second.
    context->okText.clear();
    Open<SimpleMessagePopup>(context);
    EXPECT_FALSE(Shows("Got it"));
}

TEST_F(PopupsTest, ConnectionErrorsStackAboveTheBlockerAndNeverCloseUnanswered)
{
    GenericDialog::Show("", "Beneath");
    // The alerts must stay within reach of a finger while this blocks the menus below them.
    Menus().Transition().PushInputBlocker();
    ConnectionErrorPopup::Open(Note("first"));
    ConnectionErrorPopup::Open(Note("second"), Note("cancel"));
    Settle();
    EXPECT_TRUE(Shows("Cancel"));
    // The second error is on top and has a cancel callback, so the back key counts as cancelling.
    // The 1 in the note is the dialog beneath.
    Back();
    EXPECT_EQ(notes, "cancel1");

    EXPECT_FALSE(Shows("Cancel"));
    // The first error was given no way to cancel, so the back key does nothing and only a retry
    // closes it.
    Back();
    ASSERT_TRUE(Alerts().Peek());
    Tap("CenteredRetry");
    EXPECT_EQ(notes, "cancel1first1");
    EXPECT_FALSE(Alerts().Peek());
}

TEST_F(PopupsTest, ConnectionErrorAtStartUpOffersOnlyRetryOrExit)
{
    ConnectionErrorPopup::Open(Note("retry"), Note("cancel"), true);
    Back();
    EXPECT_TRUE(Shows("Exit Game"));
    EXPECT_FALSE(FrameLoop::QuitRequested());
    // At start-up this button asks the game to quit, and the cancel callback is not called.
    Tap("Cancel");
    EXPECT_TRUE(FrameLoop::QuitRequested());
    EXPECT_EQ(notes, "");
}

TEST_F(PopupsTest, TheNotificationQuestionCallsBackOnlyForAYes)
{
    const auto context = std::make_shared<PushNotificationRequestPopup::PushNotificationRequestContext>();
    context->BodyTag = "May we?";
    context->QuestionTag = "Allow notifications?";
    context->onAccept = Note("accepted");
    Open<PushNotificationRequestPopup>(context);
    EXPECT_TRUE(Shows("May we?") && Shows("Allow notifications?"));
    // No note is checked here, but one left by declining would stand before "accepted1" below and
    // fail that check.
    Tap("Decline");
    EXPECT_EQ(Menus().Count(), 0);
    Open<PushNotificationRequestPopup>(context);
    Tap("Accept");
    // The answer comes as the popup starts to close.
    EXPECT_EQ(notes, "accepted1");
    EXPECT_EQ(Menus().Count(), 0);
}

TEST_F(PopupsTest, TheAccountChooserInsistsOnAChoice)
{
    const auto context = std::make_shared<ChooseAccountPopup::Context>();
    context->AnonymousAccountData = {"guest", 3, 40, 1500};
    context->AuthenticatedAccountData = {"member", 27, 1200, 2500000};
    context->OnAccountChosen = [this](const std::string& id) { notes = id; };
    Open<ChooseAccountPopup>(context);
    // Ignored, since the player has to pick an account. The chooser is still there to be read and
    // tapped below.
    Back();
    EXPECT_TRUE(Shows("27"));
    EXPECT_EQ(driver::AuditInterface(), std::vector<std::string>());
    Tap("Keep");
    EXPECT_EQ(notes, "member");
    EXPECT_EQ(Menus().Count(), 0);
}

using SideMenuPagesTest = WithMenus<PlayerTest>;

TEST_F(SideMenuPagesTest, GoToTheBrowserAndWithoutOneThePlayerIsToldWhereTheyAre)
{
    ActionablesManager::Instance().Initialize();
    // Finds the entry by its title in the list's data and presses it directly, so it need not be
    // scrolled into view.
    const auto press = [](std::string_view title) {
        const Handle<HamburgerMenu> sideMenu = GlobalUI::Instance().Hamburger();
        sideMenu->Show();
        Settle();
        for (int i = 0; i < sideMenu->DataCount(); ++i)
        {
            const std::any data = sideMenu->GetDataForIndex(i);
            // The cast gives null for rows of another kind, and these are passed over.
            if (const auto* item = std::any_cast<HamburgerButton::Item>(&data); item && item->TitleFunc() == title)
            {
                sideMenu->Hide();
                // The item points into data, which lives only for this turn of the loop, so it is
                // pressed before leaving. Returning here also skips the failure below.
                return item->OnPress();
            }
        }
        FAIL() << "The side menu has no " << title;
    };
    // Tests run with no desktop, so nothing opens links until a browser is lent.
    press("Privacy");
    Settle();
    EXPECT_TRUE(Shows("There is no web browser") && Shows("https://glimmets.example/privacy"));
    Tap("OK");
    EXPECT_FALSE(Menus().GetFirst<SimpleMessagePopup>());

    std::vector<std::string> opened;
    Platform::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        // Tells the game that the link was taken, so no message with the address appears.
        return true;
    });
    press("Terms of use");
    Settle();
    EXPECT_EQ(opened, std::vector<std::string>{"https://glimmets.example/terms"});
    EXPECT_FALSE(Menus().GetFirst<SimpleMessagePopup>());
    // The opener holds a reference to the local list and has to be taken out before the test ends.
    Platform::SetUrlOpener({});
}

TEST_F(PopupsTest, TheErrorAlertSaysWhereItsHelpPageIsWhenNoBrowserTakesIt)
{
    // Tests run with no desktop, so nothing opens links.
    Alerts().Push<SystemErrorPopup>();
    Settle();
    const auto alert = Alerts().Peek().As<SystemErrorPopup>();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(Shows("There is no web browser"));
    alert->OnReport();
    Settle();
    EXPECT_TRUE(Shows("There is no web browser"));
    EXPECT_TRUE(Shows("https://"));
}

using SideMenuTest = WithMenus<WorldTest>;

TEST_F(SideMenuTest, TheListIsMadeOnceSoTheSignInTextAndTheTowerButtonKeepWhatTheyWereThen)
{
    ActionablesManager::Instance().Initialize();
    const Handle<HamburgerMenu> sideMenu = GlobalUI::Instance().Hamburger();
    const auto tower = ChallengeUtils::GetActiveOrNextTowerEvent();
    ASSERT_TRUE(tower);
    // If the tower is open now, moves the clock to a minute past its end, so that the list is made
    // while it is closed.
    if (tower->IsActive())
        Clock::Skip(tower->GetScheduleStatus()->timeToStatusChange + TimeSpan::FromMinutes(1));
    Step(10);
    ASSERT_FALSE(tower->IsActive());
    const auto button = [&](std::string_view start) {
        for (int i = 0; i < sideMenu->DataCount(); ++i)
        {
            const std::any data = sideMenu->GetDataForIndex(i);
            // Returns a copy, because the data that holds the item ends with this turn. A missing
            // entry throws, which lets EXPECT_NO_THROW below serve as a check that it is there.
            if (const auto* item = std::any_cast<HamburgerButton::Item>(&data);
                item && item->TitleFunc().starts_with(start))
                return *item;
        }
        throw InvalidOperationError(fmt::format("The side menu has no {}", start));
    };
    const auto reopen = [&] {
        sideMenu->Hide();
        Settle();
        sideMenu->Show();
        Settle();
    };

    sideMenu->Show();
    Settle();
    const std::string before = button("Tower opens in ").TitleFunc();
    // Signing in after the list was made leaves its entry reading "Sign in", even when the menu is
    // opened again.
    device::SocialAccount::Instance().SignIn("Robin", "a password", {});
    Clock::Skip(tower->GetScheduleStatus()->timeToStatusChange + TimeSpan::FromMinutes(1));
    Step(10);
    ASSERT_TRUE(tower->IsActive());
    reopen();
    EXPECT_NO_THROW(button("Sign in"));
    // The wording stays as it was made, but the title is worked out anew at each call, so the time
    // in it has changed.
    const HamburgerButton::Item towerButton = button("Tower opens in ");
    EXPECT_NE(towerButton.TitleFunc(), before) << "it counts down to the end now";
    const int menus = Menus().Count();
    towerButton.OnPress();
    Settle();
    // The tower is open by now, yet the button still acts as it did when it was closed, and no
    // menu opens.
    EXPECT_EQ(Menus().Count(), menus);
}

} // namespace
} // namespace glimmets
