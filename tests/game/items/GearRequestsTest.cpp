/*
 * Runs the gear and fusion requests of one player and compares what the game and the server hold
 * afterwards. Each test starts from amounts that Own writes to the server before restarting the
 * game, sends requests through the managers, and reads their outcome through Succeeds before
 * looking at any amounts. Refused requests must leave both sides as they were, while granted ones
 * must cost exactly their price and survive a restart. The last tests cover replies that meet
 * changes made meanwhile, replies that carry amounts they should not set, and a request sent
 * twice.
 */
#include "game/items/gear/GearManager.h"
#include "game/items/gear/GearProfileData.h"
#include "game/items/gear/GearService.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/items/materials/Materials.h"
#include "support/PlayerTest.h"
#include "support/ServerHold.h"

namespace glimmets
{
namespace
{

constexpr const char* Coins = ItemIds::SoftCurrency;
// Slot 1; one star, then two. Worn by the viking in every test.
constexpr const char* Sword = "GEAR.TwigSword_1";
constexpr const char* IronSword = "GEAR.IronSword_1";
// The same sword at the highest level, so an upgrade of it is refused even with plenty of coins
// and parts.
constexpr const char* TopSword = "GEAR.TwigSword_5";
// Dismantling this yields one part of slot 2.
constexpr const char* PotLid = "GEAR.PotLid_1";
// Goes into slot 3, so the viking can wear it beside a sword.
constexpr const char* Charm = "GEAR.AcornCharm_1";
constexpr const char* SwordParts = "MATERIALS.SLOT1_PART";

/// Every gear request and fusion against the real server and its prices, from holdings set on the server.
class GearRequestsTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        Own({{Sword, 1}, {IronSword, 1}, {TopSword, 1}, {PotLid, 1}, {Charm, 1}});
        // A fatal failure here keeps the test body from running, so every test can rely on the
        // viking wearing the only unit of this sword.
        ASSERT_TRUE(Equip("viking", Sword));
    }

    /// Sets these amounts on the server and starts the game again, as a player whose account holds them.
    void Own(const std::map<std::string, int>& amounts)
    {
        // Amounts are set, not added, and items left out keep what they had. A test that calls
        // this again therefore still has the gear from SetUp.
        WithMyAccount([&](server::Account& account) {
            for (const auto& [item, amount] : amounts)
                account.SetAmount(item, amount);
        });
        StartAgain();
    }

    static GearManager& Gear() { return GearManager::Instance(); }
    static bool Equip(const std::string& hero, const std::string& gear)
    {
        // No callback is passed; the outcome is read through Succeeds instead.
        Gear().EquipGear("Test", hero, gear, {});
        return Succeeds();
    }
    static bool Fuse(const std::string& material)
    {
        EvoMaterialsManager::RequestEvoMaterialFusion("Test", material, {});
        return Succeeds();
    }
    // Gives an empty string for an empty slot, so that tests can compare names without checking
    // for a null token. Slots count from 1.
    static std::string Worn(const std::string& hero, int slot)
    {
        const GearTokenPtr token = Gear().GetGearTokenEquippedForSlot(slot, hero);
        return token ? token->VirtualItemID : "";
    }
    // Units that a hero wears are counted too; GetGearCountAvailableForEquip gives the free ones.
    static int Have(const std::string& item) { return Inventory().GetAmount(item); }

    void ExpectBothSidesAgree()
    {
        const Holdings server = HoldingsOnServer();
        ExpectSameHoldings(server, HoldingsInGame(server));
    }
};

TEST_F(GearRequestsTest, ARequestMissingACostOrARightIsRefusedAndChangesNothing)
{
    struct Case
    {
        const char* what;
        std::map<std::string, int> amounts;
        // Kept as a function because it must run only after Own has set the amounts and restarted
        // the game.
        std::function<void()> request;
    };
    // Where a price is missed, only one part of it is short and the rest is there in full, so
    // nothing else can explain the refusal. Upgrading the spare iron sword takes 300 coins and 3
    // parts: one case has 299 and 3, the other 300 and 2. Cases refused for another reason hold
    // ample coins if the request would cost any.
    const Case cases[] = {
        {"equip on a hero not owned", {}, [] { Gear().EquipGear("Test", "yeti", IronSword, {}); }},
        {"equip a unit another hero wears", {}, [] { Gear().EquipGear("Test", "astro", Sword, {}); }},
        {"equip into a filled slot", {}, [] { Gear().EquipGear("Test", "viking", IronSword, {}); }},
        {"equip gear not owned", {}, [] { Gear().EquipGear("Test", "astro", "GEAR.IronSword_2", {}); }},
        {"equip what is no gear", {}, [] { Gear().EquipGear("Test", "astro", SwordParts, {}); }},
        {"unequip what is not worn", {}, [] { Gear().UnequipGear("Test", "viking", IronSword, {}); }},
        {"replace what is not worn", {}, [] { Gear().EquipAndUnequipGear("Test", "viking", PotLid, IronSword, {}); }},
        {"replace by gear not owned",
         {},
         [] { Gear().EquipAndDestroyGear("Test", "viking", "GEAR.IronSword_2", Sword, {}); }},
        {"upgrade short of a coin",
         {{Coins, 299}, {SwordParts, 3}},
         [] { Gear().UpgradeGearNotEquipped("Test", IronSword, {}); }},
        {"upgrade short of a part",
         {{Coins, 300}, {SwordParts, 2}},
         [] { Gear().UpgradeGearNotEquipped("Test", IronSword, {}); }},
        {"upgrade past the top level",
         {{Coins, 1'000'000}, {SwordParts, 100}},
         [] { Gear().UpgradeGearNotEquipped("Test", TopSword, {}); }},
        {"upgrade a worn unit as a spare one",
         {{Coins, 150}, {SwordParts, 2}},
         [] { Gear().UpgradeGearNotEquipped("Test", Sword, {}); }},
        {"upgrade what another hero wears",
         {{Coins, 150}, {SwordParts, 2}},
         [] { Gear().UpgradeGearEquipped("Test", "astro", Sword, {}); }},
        {"upgrade worn gear short of a coin",
         {{Coins, 149}, {SwordParts, 2}},
         [] { Gear().UpgradeGearEquipped("Test", "viking", Sword, {}); }},
        {"sell a worn unit", {}, [] { Gear().SellGear("Test", Sword, {}); }},
        {"sell gear not owned", {}, [] { Gear().SellGear("Test", "GEAR.IronSword_2", {}); }},
        {"dismantle a worn unit", {{Coins, 100}}, [] { Gear().DismantleGear("Test", Sword, {}); }},
        {"dismantle short of its fee", {{Coins, 49}}, [] { Gear().DismantleGear("Test", IronSword, {}); }},
        {"fuse short of a coin",
         {{Coins, 249}, {"EVOMATERIALS.Fire1", 3}},
         [] { EvoMaterialsManager::RequestEvoMaterialFusion("Test", "Fire1", {}); }},
        {"fuse short of a material",
         {{Coins, 250}, {"EVOMATERIALS.Fire1", 2}},
         [] { EvoMaterialsManager::RequestEvoMaterialFusion("Test", "Fire1", {}); }},
        {"fuse the top grade",
         {{Coins, 100'000}, {"EVOMATERIALS.Fire3", 10}},
         [] { EvoMaterialsManager::RequestEvoMaterialFusion("Test", "Fire3", {}); }},
        {"fuse what is no material",
         {{Coins, 100'000}},
         [] { EvoMaterialsManager::RequestEvoMaterialFusion("Test", "SLOT1_PART", {}); }},
    };
    for (const Case& refused : cases)
    {
        SCOPED_TRACE(refused.what);
        // Own leaves unnamed items alone, so these zeros clear what the case before left behind.
        // Without them, the coins of one case could pay for the next.
        std::map<std::string, int> amounts{
            {Coins, 0}, {SwordParts, 0}, {"EVOMATERIALS.Fire1", 0}, {"EVOMATERIALS.Fire3", 0}};
        for (const auto& [item, amount] : refused.amounts)
            amounts[item] = amount;
        Own(amounts);
        // Taken after the restart inside Own, so that only the request itself can make a
        // difference.
        const Holdings before = HoldingsOnServer();
        refused.request();
        EXPECT_FALSE(Succeeds());
        ExpectSameHoldings(before, HoldingsOnServer());
        ExpectSameHoldings(before, HoldingsInGame(before));
        // Wearing gear changes no amount, so a wrongly granted equip or unequip has to be looked
        // for here.
        EXPECT_EQ(Worn("viking", 1), Sword);
    }
}

TEST_F(GearRequestsTest, EachRequestPaysExactlyItsPriceAndOutlastsARestart)
{
    // Just enough for all of it: one upgrade (300 and 3 parts), a sale (+2000), a dismantling (25) and a fusion (250).
    Own({{Coins, 300 + 25 + 250}, {SwordParts, 3}, {"EVOMATERIALS.Fire1", 3}});

    // The callback fills this by reference, so it may be read only once Succeeds has returned.
    UpgradeGearTokenResponsePayload upgraded;
    Gear().UpgradeGearNotEquipped("Test", IronSword,
                                  [&](const UpgradeGearTokenResponsePayload& payload) { upgraded = payload; });
    ASSERT_TRUE(Succeeds());
    ASSERT_TRUE(upgraded.Success);
    const std::string better = upgraded.gearVirtualItemName;
    // A lucky upgrade gains two levels instead of one. The test accepts both and carries the
    // resulting name along.
    EXPECT_EQ(better, upgraded.isLucky ? "GEAR.IronSword_3" : "GEAR.IronSword_2");
    EXPECT_EQ(Have(Coins), 25 + 250);
    EXPECT_EQ(Have(SwordParts), 0);
    // The only unit was used up, so the game has no token for the old level any more.
    EXPECT_FALSE(Gear().TryGetPlayerGearToken(IronSword));
    EXPECT_EQ(Gear().TryGetPlayerGearToken(better)->Level, upgraded.level);

    DismantleGearTokenResponsePayload dismantled;
    Gear().DismantleGear("Test", PotLid,
                         [&](const DismantleGearTokenResponsePayload& payload) { dismantled = payload; });
    ASSERT_TRUE(Succeeds());
    EXPECT_EQ(dismantled.ModifiedMaterialVirtualItemIDs, std::vector<std::string>{"MATERIALS.SLOT2_PART"});
    EXPECT_EQ(Have("MATERIALS.SLOT2_PART"), 1);
    // 575 coins less 300 for the upgrade and 25 for the dismantling.
    EXPECT_EQ(Have(Coins), 250);

    ASSERT_TRUE(Fuse("Fire1"));
    EXPECT_EQ(Have("EVOMATERIALS.Fire1"), 0);
    EXPECT_EQ(Have("EVOMATERIALS.Fire2"), 1);
    EXPECT_EQ(Have(Coins), 0);

    // The sale comes after everything that costs coins, so its proceeds cannot cover for a wrong
    // price. The purse is empty by now, and the balance afterwards is the sale price alone: 2000.
    Gear().SellGear("Test", TopSword, {});
    ASSERT_TRUE(Succeeds());
    EXPECT_EQ(Have(Coins), 80 * 5 * 5);

    // Each piece goes into its own slot, beside what the hero wears already.
    ASSERT_TRUE(Equip("viking", Charm));
    ASSERT_TRUE(Equip("astro", better));
    Gear().UnequipGear("Test", "viking", Sword, {});
    ASSERT_TRUE(Succeeds());
    EXPECT_EQ(Worn("viking", 1), "");
    EXPECT_EQ(Worn("viking", 3), Charm);
    // The sword's single unit is free again now that the viking has taken it off.
    EXPECT_EQ(Gear().GetGearCountAvailableForEquip(Sword), 1);
    ExpectBothSidesAgree();

    StartAgain();
    ExpectBothSidesAgree();
    // Equipping and unequipping cost nothing, so the proceeds of the sale are still whole.
    EXPECT_EQ(Have(Coins), 2000);
    EXPECT_EQ(Worn("viking", 1), "");
    EXPECT_EQ(Worn("viking", 3), Charm);
    EXPECT_EQ(Worn("astro", 1), better);
    // Astro wears the only unit, which leaves none to equip.
    EXPECT_EQ(Gear().GetGearCountAvailableForEquip(better), 0);
    for (const char* gone : {IronSword, PotLid, TopSword})
        EXPECT_FALSE(Gear().TryGetPlayerGearToken(gone)) << gone;
}

TEST_F(GearRequestsTest, AnUpgradeOfWornGearKeepsTheNewPieceOnTheHeroAfterARestart)
{
    Own({{Coins, 150}, {SwordParts, 2}});
    Gear().UpgradeGearEquipped("Test", "viking", Sword, {});
    ASSERT_TRUE(Succeeds());
    // The name is read rather than written out, since luck decides which level comes of it.
    const std::string result = Worn("viking", 1);
    EXPECT_NE(result, Sword);
    // The price is met exactly: 150 coins, 2 parts and the old sword are all used up.
    EXPECT_EQ(Have(Coins) + Have(SwordParts) + Have(Sword), 0);
    StartAgain();
    EXPECT_EQ(Worn("viking", 1), result);
    // The hero's record must name the new piece once and the old one no more.
    EXPECT_EQ(UserGearProfileData::Get()->GetEquippedGearCount(result), 1);
    EXPECT_EQ(UserGearProfileData::Get()->GetEquippedGearCount(Sword), 0);
    ExpectBothSidesAgree();
}

TEST_F(GearRequestsTest, CoinsAndMaterialsEarnedWhileARequestIsUnderWayAreKept)
{
    // The reply names both items, with the amounts that the server has.
    Own({{Coins, 30}, {"MATERIALS.SLOT2_PART", 2}});
    // Not awaited on purpose: the changes below have to happen before the reply is taken in.
    Gear().DismantleGear("Test", PotLid, {});
    Me().AddInventory(Coins, 100, "Test");
    MaterialsManager::AddMaterial("SLOT2_PART", "Test", 3);
    MaterialsManager::RemoveMaterial("SLOT2_PART", "Test", 1);
    ASSERT_TRUE(AwaitIdle());
    // The server knows of 30 - 25 = 5 coins. Taking that amount as it stands would lose the 100
    // earned meanwhile; the right result is 105.
    EXPECT_EQ(Have(Coins), 30 - 25 + 100);
    // The server has 2 + 1 = 3 parts, and the game's own changes add 2 more, which makes 5.
    EXPECT_EQ(Have("MATERIALS.SLOT2_PART"), 2 + 1 + 3 - 1);
    // What was earned in the game reaches the server only with this save, so the two sides can be
    // compared only after it.
    ASSERT_TRUE(Save());
    ExpectBothSidesAgree();
}

// Putting gear on changes no amount: the records of its reply are taken, and nothing else.
TEST_F(GearRequestsTest, PuttingGearOnTakesOnlyTheRecordsFromItsReply)
{
    const int coins = Have(Coins);
    // One entry for each slot, counted from 0 here, so slot 3 is the third entry.
    const Json worn = Json::Object{{"equippedGear", Json::Array{nullptr, nullptr, Charm, nullptr}}};
    // The made-up reply names a coin amount that is 999 too high, which would show at once if the
    // game took it. The record's data is itself JSON, packed as a string.
    const Json reply = Json::Object{
        {"modifiedItems", Json::Array{Json::Object{{"ItemID", Coins}, {"Amount", coins + 999}, {"Updated", 0}}}},
        {"modifiedGameData",
         Json::Array{Json::Object{{"KeyID", "GlimmetGearProfileData.astro"}, {"DataType", 3}, {"Data", worn.Dump()}}}}};
    AddFault({.match = "gear/equipGearToken", .response = {.status = 200, .body = reply.Dump()}});
    ASSERT_TRUE(Equip("astro", Charm));
    EXPECT_EQ(Have(Coins), coins);
    const auto record = PlayerData().GetProfileData<GlimmetGearProfileData>("astro");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->EquippedGearVirtualItemIDArray().at(2), Charm);
}

// The server is still on a gift of gear when the game's deadline sends it again: the repeat carries the same number,
// and the sword comes once.
TEST_F(GearRequestsTest, AGiftSentAgainWhileTheServerIsStillOnItGivesOnce)
{
    // Marks the first request's arrival, and nothing more.
    AddFault({.kind = server::Fault::Kind::Delay, .match = "gear/addgeartoken", .delay = std::chrono::milliseconds(0)});
    {
        // Holds the server until the end of this block, so the first request cannot be answered
        // before the game has sent it again.
        const ServerHold busy(Server());
        NetworkManager::gearService()->AddGearToken({}, "Test", Sword);
        // The first request must have reached the server before the clock moves; otherwise there
        // would be no work under way for the repeat to meet.
        ASSERT_TRUE(Await([&] { return Server().GetFaults().Struck() == 1; }));
        Time::SkipRealtime(10.1);
        // Lets the game notice that the deadline has passed and send the request again while the
        // server is still held.
        Step();
    }
    ASSERT_TRUE(Succeeds());
    // One sword from SetUp and one from the gift; a gift given twice would make 3.
    EXPECT_EQ(AmountOnServer(Sword), 2);
    EXPECT_EQ(Have(Sword), 2);
    ExpectBothSidesAgree();
}

} // namespace
} // namespace glimmets
