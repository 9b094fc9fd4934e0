/*
 * Brings a player to a state that is ready to test: assets first, then login, player object, gear
 * and default heroes, and a save so that the server has them too.
 */
#include "support/PlayerTest.h"

#include "game/assets/VAMAPI.h"
#include "game/items/gear/GearManager.h"

namespace glimmets
{

void PlayerTest::SetUp()
{
    const auto loading = std::make_shared<size_t>(0);
    for (const std::string& id : DatabaseAssets::StartupAssetIds())
    {
        // Counted before the load begins, so that a callback that runs at once cannot take the
        // count below zero.
        ++*loading;
        VAMAPI::LoadAsset(id, [loading] { --*loading; });
    }
    ASSERT_TRUE(RunUntil([&] { return *loading == 0; }));
    StartAgain();
}

void PlayerTest::StartAgain()
{
    Game::Shutdown();
    ASSERT_TRUE(LogIn());
    Game::Create();
    NetworkManager::Instance()->StartRoutine(GearManager::Load());
    ASSERT_TRUE(RunUntil([] { return GearManager::Instance().IsReady(); }));
    Heroes().AddDefaultHeroes();
    ASSERT_TRUE(Save());
}

bool PlayerTest::Succeeds()
{
    Await([] { return !NetworkManager::IsBusy() || Hub().IsUIShowing(); });
    if (!Hub().IsUIShowing())
        return true;
    // The refused request is cancelled and the queue run out, so that the next request does not
    // start behind an open dialog.
    Hub().OnCancel();
    AwaitIdle();
    return false;
}

void PlayerTest::Give(const std::string& item, int amount)
{
    Me().AddInventory(item, amount, "Test");
    ASSERT_TRUE(Save());
}

Holdings PlayerTest::HoldingsOnServer()
{
    Holdings holdings;
    WithMyAccount([&](server::Account& account) { holdings = HoldingsOf(account); });
    return holdings;
}

} // namespace glimmets
