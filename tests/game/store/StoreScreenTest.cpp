/*
 * Plays the store on the stock "veteran" profile, tapping buttons by name and waiting for screens
 * by theirs. Each test then goes round the tapping for the step that matters: one calls a closed
 * popup's handler, the other hands touches straight to a cell that a popup may cover. What counts
 * is the effect, in the holdings on the server or in the click sounds that play.
 */
#include "driver/SceneSearch.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/touch/TouchReceiver.h"
#include "game/fx/audio/SoundManager.h"
#include "game/store/ui/UIMerchandiseButton.h"
#include "game/store/ui/UIPurchaseConfirmPopup.h"
#include "game/ui/menus/MenuManager.h"
#include "support/StockPlayerTest.h"

namespace glimmets
{
namespace
{

class VeteranInTheStoreTest : public StockPlayerTest
{
protected:
    VeteranInTheStoreTest() : StockPlayerTest("veteran") {}
};

TEST_F(VeteranInTheStoreTest, AConfirmationPressedAfterItsPopupClosedBuysNothing)
{
    game.Tap("Store");
    game.Wait("UIStore");
    game.Tap("Coins");
    game.Run(0.5f);
    game.Tap("Row2/Offer1");
    game.Wait("UIPurchaseConfirmPopup");
    // Taken while the popup is open, as it can no longer be found among the menus after No.
    const Handle<UIPurchaseConfirmPopup> popup = MenuManager::Instance().GetFirst<UIPurchaseConfirmPopup>();
    ASSERT_TRUE(popup);
    game.Tap("No");
    game.Run(0.5f);
    ASSERT_FALSE(MenuManager::Instance().IsMenuTypeInStack<UIPurchaseConfirmPopup>());
    // Read after the popup has closed, so that only the late Yes could make a difference.
    const Holdings before = OnServer();

    // The developers' playback presses a button it found earlier, wherever that button is now.
    ASSERT_TRUE(popup);
    ASSERT_TRUE(CallMethod(*popup, "OnYesClicked"));
    // Leaves time for a purchase made by mistake to reach the server before the holdings are
    // compared.
    game.Run(2);
    ExpectSameHoldings(before, OnServer());
}

// A tap on a cell whose purchase is under way is ignored, and so makes no sound.
TEST_F(VeteranInTheStoreTest, OnlyATapThatLeadsSomewhereClicks)
{
    game.Tap("Store");
    game.Wait("UIStore");
    game.Tap("Stamina");
    game.Run(0.5f);
    const auto cell = driver::FindActive("Row3#2/Offer3").at(0)->GetComponent<UIMerchandiseButton>();
    Soundbox& sounds = SoundManager::Instance().SfxPlayer();
    // As the finger's press and release reach the cell.
    const auto tapAndCountClicks = [&] {
        // Clicks still playing from an earlier tap would be counted with this one's.
        sounds.StopExistingSounds();
        std::vector<TouchReceiver*> receivers;
        for (const auto& component : cell->GetObject().Components())
            if (auto* receiver = dynamic_cast<TouchReceiver*>(component.get()))
                receivers.push_back(receiver);
        for (const bool isPressed : {true, false})
            for (TouchReceiver* receiver : receivers)
                receiver->OnPress(isPressed);
        for (TouchReceiver* receiver : receivers)
            receiver->OnClick();
        return std::ranges::count_if(sounds.GetComponents<AudioSource>(), [](const auto& source) {
            return source->IsPlaying() && source->Clip()->Name().find("Click") != std::string::npos;
        });
    };
    EXPECT_EQ(tapAndCountClicks(), 1);
    game.Wait("UIPurchaseConfirmPopup");
    // The confirmation is still open, so the purchase is under way; after No the same cell must
    // click again.
    EXPECT_EQ(tapAndCountClicks(), 0);
    game.Tap("No");
    game.WaitUntilGone("UIPurchaseConfirmPopup");
    EXPECT_EQ(tapAndCountClicks(), 1);
    game.Tap("No");
}

} // namespace
} // namespace glimmets
