#include "support/PlayerTest.h"

#include "game/assets/VAMAPI.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/GearProfileData.h"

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
    Hub().OnCancel();
    AwaitIdle();
    return false;
}

void PlayerTest::Give(const std::string& item, int amount)
{
    Me().AddInventory(item, amount, "Test");
    ASSERT_TRUE(Save());
}

PlayerTest::Holdings PlayerTest::HoldingsOnServer()
{
    Holdings holdings;
    WithMyAccount([&](server::Account& account) {
        for (const server::Item& item : account.Items())
        {
            holdings.items[item.id] = item.amount;
            if (item.id.starts_with("GEAR.") && item.amount > 0)
                holdings.gear[item.id] = item.amount;
        }
        for (const server::Record& record : account.Records())
        {
            if (record.key.starts_with("GlimmetGearProfileData."))
            {
                const std::string hero = record.key.substr(record.key.find('.') + 1);
                const Json data = Json::Parse(record.data);
                const Json::Array& slots = data.At("equippedGear").AsArray();
                for (size_t slot = 0; slot < slots.size(); ++slot)
                    if (slots[slot].IsString())
                        holdings.worn[fmt::format("{}/{}", hero, slot + 1)] = slots[slot].AsString();
            }
            else if (record.key == "UserGearProfileData.Instance")
            {
                const Json data = Json::Parse(record.data);
                for (const auto& [gear, count] : data.At("equippedGearCount").AsObject())
                    holdings.worn["worn/" + gear] = std::to_string(count.AsInt());
            }
        }
    });
    return holdings;
}

PlayerTest::Holdings PlayerTest::HoldingsInGame(const Holdings& onServer)
{
    Holdings holdings;
    for (const auto& [item, amount] : onServer.items)
        holdings.items[item] = Inventory().GetAmount(item);
    for (const GearTokenPtr& token : GearManager::Instance().GetPlayerGearTokens())
        holdings.gear[token->VirtualItemID] = token->Count;
    for (const std::string& hero : Heroes().GetOwnedHeroTags())
    {
        const EquippedGear& slots = Heroes().GetGlimmetGearProfileData(hero)->EquippedGearVirtualItemIDArray();
        for (size_t slot = 0; slot < slots.size(); ++slot)
            if (slots[slot])
                holdings.worn[fmt::format("{}/{}", hero, slot + 1)] = *slots[slot];
    }
    for (const auto& [gear, count] : UserGearProfileData::Get()->GetEquippedCountDictionaryCopy())
        holdings.worn["worn/" + gear] = std::to_string(count);
    return holdings;
}

void PlayerTest::ExpectSameHoldings(const Holdings& expected, const Holdings& actual)
{
    EXPECT_EQ(expected.items, actual.items);
    EXPECT_EQ(expected.gear, actual.gear);
    EXPECT_EQ(expected.worn, actual.worn);
    for (const auto& [item, amount] : actual.items)
        EXPECT_GE(amount, 0) << item;
}

} // namespace glimmets
