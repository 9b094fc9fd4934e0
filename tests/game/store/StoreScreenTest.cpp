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
    const Handle<UIPurchaseConfirmPopup> popup = MenuManager::Instance().GetFirst<UIPurchaseConfirmPopup>();
    ASSERT_TRUE(popup);
    game.Tap("No");
    game.Run(0.5f);
    ASSERT_FALSE(MenuManager::Instance().IsMenuTypeInStack<UIPurchaseConfirmPopup>());
    const Holdings before = OnServer();

    // The developers' playback presses a button it found earlier, wherever that button is now.
    ASSERT_TRUE(popup);
    ASSERT_TRUE(CallMethod(*popup, "OnYesClicked"));
    game.Run(2);
    ExpectSameHoldings(before, OnServer());
}

} // namespace
} // namespace glimmets
