#include "support/PlayerTest.h"

#include "game/assets/VAMAPI.h"

namespace glimmets
{

void PlayerTest::SetUp()
{
    const auto loading = std::make_shared<size_t>(0);
    for (const std::string& id : DatabaseAssets::StartupAssetIds())
    {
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
    Heroes().AddDefaultHeroes();
    ASSERT_TRUE(Save());
}

void PlayerTest::Give(const std::string& item, int amount)
{
    Me().AddInventory(item, amount, "Test");
    ASSERT_TRUE(Save());
}

} // namespace glimmets
