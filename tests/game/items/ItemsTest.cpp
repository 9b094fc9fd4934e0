/*
 * Sends gear, fusion and gummy requests for a test player and compares the inventory, the worn
 * gear and the catalogues with what each request should leave. The fixture's helpers send one
 * request and wait for its outcome, so steps written in order also run in order. Tests about
 * overlapping requests call the gear manager directly and leave out that wait. The table tests at
 * the end need no player: they put their own XML or JSON in place before the table is first asked
 * for.
 */
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/items/gear/GearDataComponent.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/GearStatModifier.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/items/materials/Materials.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/profile/rewards/VirtualItemReward.h"
#include "support/DataTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{
namespace
{

constexpr const char* Sword = "GEAR.TwigSword_1";
constexpr const char* BetterSword = "GEAR.IronSword_1";

class Items : public PlayerTest
{
protected:
    static GearManager& Gear() { return GearManager::Instance(); }
    static int Amount(const std::string& id) { return Inventory().GetAmount(id); }
    // Goes through the gear manager, unlike Give, which leaves the catalogues without the gear's
    // metadata and upgrade costs. The wait matters: a change asked for while this one is under way
    // would be refused.
    static void AddGear(const std::string& id)
    {
        Gear().AddGear(id, "Test", {});
        AwaitIdle();
    }
    // The result tells whether this request succeeded. Tests that ignore it still rely on the
    // wait, since their next request must not meet this one under way.
    static bool Equip(const std::string& hero, const std::string& id)
    {
        Gear().EquipGear("Test", hero, id, {});
        return Succeeds();
    }
    static bool Sell(const std::string& id)
    {
        Gear().SellGear("Test", id, {});
        return Succeeds();
    }
    // Looks at slot 1 only. A hero with nothing there has no token, so the token is tested before
    // its id is read.
    static std::string Worn(const std::string& hero)
    {
        const GearTokenPtr token = Gear().GetGearTokenEquippedForSlot(1, hero);
        return token ? token->VirtualItemID : "";
    }
};

TEST_F(Items, AUnitOfGearIsWornByOneHeroAndCannotBeSoldMeanwhile)
{
    AddGear(Sword);
    // The sword is still free here, so this refusal is about the hero and not about a missing
    // unit.
    EXPECT_FALSE(Equip("yeti", Sword));
    EXPECT_TRUE(Equip("viking", Sword));
    // The only unit is on the viking now, so it can be neither worn by a second hero nor sold.
    EXPECT_FALSE(Equip("astro", Sword));
    EXPECT_FALSE(Sell(Sword));
    // After a new start the answers below must come from what was stored, not from what the
    // earlier requests left in memory.
    StartAgain();
    EXPECT_EQ(Worn("viking"), Sword);
    EXPECT_FALSE(Gear().HasAvailableEquippableGearForHero("astro"));

    Gear().UnequipGear("Test", "viking", Sword, {});
    ASSERT_TRUE(Succeeds());
    Gear().SellCatalogue.RefreshCatalogueFromServer();
    AwaitIdle();
    // Worked out before the sale, while the price can still be looked up for a sword the player
    // owns and the balance is the old one.
    const int expected = Amount(ItemIds::SoftCurrency) + Gear().SellCatalogue.GetSoftCurrencyIncreaseForSell(Sword);
    EXPECT_TRUE(Sell(Sword));
    EXPECT_EQ(Amount(ItemIds::SoftCurrency), expected);
    EXPECT_FALSE(Gear().TryGetPlayerGearToken(Sword));
}

TEST_F(Items, ReplacedGearIsKeptOrDestroyedAsAsked)
{
    AddGear(Sword);
    AddGear(BetterSword);
    Equip("viking", Sword);
    // The gear to put on comes first and the gear to take off second. Here the iron sword replaces
    // the twig sword, which returns to the free units, hence the count of 1.
    Gear().EquipAndUnequipGear("Test", "viking", BetterSword, Sword, {});
    ASSERT_TRUE(Succeeds());
    EXPECT_EQ(Gear().GetGearCountAvailableForEquip(Sword), 1);
    // The same order with the roles swapped: the twig sword goes back on and the iron sword is
    // destroyed, so two tokens become one.
    Gear().EquipAndDestroyGear("Test", "viking", Sword, BetterSword, {});
    ASSERT_TRUE(Succeeds());
    EXPECT_EQ(Worn("viking"), Sword);
    EXPECT_EQ(Gear().GetPlayerGearTokens().size(), 1u);
    EXPECT_EQ(Amount(BetterSword), 0);
}

TEST_F(Items, AnUpgradeCostsWhatTheCatalogueSaysAndStaysOnTheHero)
{
    AddGear(Sword);
    Equip("viking", Sword);
    const auto cost = Gear().UpgradeCostCatalogue.GetUpgradeRequirements(Sword);
    // Uses at(), so a sword without material requirements ends the test with an exception instead
    // of reading past the list.
    const MaterialCostInfo material = cost.MaterialReqs.at(0);
    UpgradeGearTokenResponsePayload result;
    // The payload is copied into result by the callback, so its fields are meaningful only after
    // an upgrade that succeeded.
    const auto upgrade = [&] {
        Gear().UpgradeGearEquipped("Test", "viking", Sword,
                                   [&](const UpgradeGearTokenResponsePayload& payload) { result = payload; });
        return Succeeds();
    };
    Give(ItemIds::SoftCurrency, cost.SoftCurrencyCost);
    // Read after the gift, so that the last comparison shows just what the upgrade took. The
    // refused attempt must not have cost anything either.
    const int coins = Amount(ItemIds::SoftCurrency);
    // One unit short of the requirement. The single unit added later makes it exact, so the two
    // attempts test both sides of the limit.
    MaterialsManager::AddMaterial(material.Id, "Test", material.Count - 1);
    EXPECT_FALSE(upgrade());
    EXPECT_EQ(Worn("viking"), Sword);

    MaterialsManager::AddMaterial(material.Id, "Test", 1);
    EXPECT_TRUE(Gear().IsUpgradeAvailable(*Gear().TryGetPlayerGearToken(Sword)));
    ASSERT_TRUE(upgrade());
    // A lucky upgrade reaches level 3 where a plain one reaches 2. Both are accepted, and the
    // payload names the gear the hero must then wear.
    EXPECT_EQ(result.level, result.isLucky ? 3 : 2);
    EXPECT_EQ(Worn("viking"), result.gearVirtualItemName);
    EXPECT_EQ(Amount(ItemIds::SoftCurrency), coins - cost.SoftCurrencyCost);
    // A sum of zero covers both counts: the materials are used up and the old sword has been
    // turned into the new one.
    EXPECT_EQ(MaterialsManager::GetMaterialCount(material.Id) + Amount(Sword), 0);
}

TEST_F(Items, GearWonDuringAnotherRequestIsNotLost)
{
    AddGear(Sword);
    Give(ItemIds::SoftCurrency, 100);
    // Not waited for, so that the reward below is granted while the dismantling is still under
    // way.
    Gear().DismantleGear("Test", Sword, {});
    VirtualItemReward::Create("GEAR", "IronSword_1", 3, 0, {})->Grant();
    ASSERT_TRUE(Await([] { return Amount(BetterSword) > 0; }));
    EXPECT_EQ(Gear().TryGetPlayerGearToken(BetterSword)->Count, 1);
    // The parts show that the dismantling was carried out too, so neither request displaced the
    // other.
    EXPECT_GT(MaterialsManager::GetMaterialCount("SLOT1_PART"), 0);
}

// The hub takes no change while another that the player waits for is under way; the caller hears at once that this
// one failed, and nothing of it is made, so that the screen that asked does not wait for ever.
TEST_F(Items, AChangeAskedForWhileAnotherIsUnderWayFailsAtOnceAndChangesNothing)
{
    AddGear(Sword);
    AddGear(BetterSword);
    const int coins = Amount(ItemIds::SoftCurrency);
    std::vector<std::string> answered;
    // Makes a callback that logs its request's name and outcome. The name is captured by value
    // because the parameter is gone when the callback runs; the list is captured by reference and
    // outlives the wait. Equip and unequip answer with another payload type, so they have their
    // own lambdas.
    const auto note = [&](const char* name) {
        return [&answered, name](const GearResponsePayloadBase& payload) {
            answered.push_back(fmt::format("{} {}", name, payload.Success));
        };
    };
    Gear().EquipGear("Test", "viking", Sword, [&](const BasicResponsePayload& payload) {
        answered.push_back(fmt::format("equip {}", payload.success));
    });
    Gear().SellGear("Test", BetterSword, note("sell"));
    Gear().DismantleGear("Test", BetterSword, note("dismantle"));
    Gear().UpgradeGearNotEquipped("Test", BetterSword, note("upgrade"));
    Gear().UnequipGear("Test", "viking", Sword, [&](const BasicResponsePayload& payload) {
        answered.push_back(fmt::format("unequip {}", payload.success));
    });
    // Compared before any waiting: the four refusals are given inside the calls themselves, in the
    // order asked, and the equip has not been answered yet.
    EXPECT_EQ(answered, (std::vector<std::string>{"sell false", "dismantle false", "upgrade false", "unequip false"}));
    AwaitIdle();
    EXPECT_EQ(answered.back(), "equip true");
    EXPECT_EQ(Worn("viking"), Sword);
    EXPECT_EQ(Amount(BetterSword), 1);
    EXPECT_EQ(Amount(ItemIds::SoftCurrency), coins);

    // Once the equip has been answered, the same sale goes through.
    EXPECT_TRUE(Sell(BetterSword));
    EXPECT_EQ(Amount(BetterSword), 0);
}

TEST_F(Items, ADismantlingThatArrivesTwiceForOneGearIsReportedAndTheFirstStays)
{
    AddGear(Sword);
    int opened = 0;
    // A second refresh sent before the first is answered gets the same gear's record again.
    Gear().DismantleCostCatalogue.RefreshCatalogueFromServer([&] { ++opened; });
    Gear().DismantleCostCatalogue.RefreshCatalogueFromServer([&] { ++opened; });
    // Announced before the wait, because the replies that cause the report are handled during it.
    ExpectError("GEAR.Dismantle.TwigSword_1");
    AwaitIdle();
    // Two refreshes were sent, but only one callback runs.
    EXPECT_EQ(opened, 1);
    EXPECT_GT(Gear().DismantleCostCatalogue.GetSoftCurrencyCostForDismantle(Sword), 0);
    EXPECT_FALSE(Gear().DismantleCostCatalogue.GetMaterialsRewardedForDismantle(Sword).empty());
}

TEST_F(Items, GearMetadataThatArrivesTwiceIsReportedAndTheRestOfTheReplyIsKept)
{
    // Gear given outside the gear requests has no metadata yet, so that each refresh asks for it.
    Give(BetterSword, 1);
    int refreshed = 0;
    Gear().ServerGearItemCatalogue.RefreshCatalogueFromServer([&] { ++refreshed; });
    // Adds a second gear between the two refreshes, so that the second request carries one known
    // repeat and one new id.
    Me().AddInventory(Sword, 1, "Test");
    // Sent before the first is answered, this one asks for the iron sword again, ahead of the twig sword.
    Gear().ServerGearItemCatalogue.RefreshCatalogueFromServer([&] { ++refreshed; });
    ExpectError(BetterSword);
    AwaitIdle();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(Gear().ServerGearItemCatalogue.GetMetaData(BetterSword).virtualItemName, BetterSword);
    // The twig sword follows the repeated iron sword in the reply, so finding it here proves that
    // reading went on past the repeat.
    EXPECT_EQ(Gear().ServerGearItemCatalogue.GetMetaData(Sword).virtualItemName, Sword);
}

TEST_F(Items, AnUpgradeCostThatNoGearWaitsForIsReportedAndPricesNothing)
{
    // Given outside the gear requests, the sword's upgrade costs are not known yet when the game starts.
    Give(Sword, 1);
    StartAgain();
    // The metadata names the action set that holds the upgrade's costs. The same name identifies
    // the record below and the expected error.
    const std::string upgrade = Gear().ServerGearItemCatalogue.GetMetaData(Sword).upgradeActionsetName;
    int refreshed = 0;
    Gear().UpgradeCostCatalogue.RefreshCatalogueFromServer([&] { ++refreshed; });
    // While that refresh is under way the sword's costs come by another way, and a second refresh, with nothing left to
    // ask for, forgets what the first waits for: its answer then belongs to no gear.
    ActionSetData known;
    known.FullName = upgrade;
    // A cost is stored as a negative change of the inventory and reported as a positive amount, so
    // -7 here is read back as 7 at the end.
    known.ItemChanges[ItemIds::SoftCurrency] = -7;
    Gear().UpgradeCostCatalogue.AddActionSetDataToCatalogue(known, Sword);
    Gear().UpgradeCostCatalogue.RefreshCatalogueFromServer([&] { ++refreshed; });
    // The second refresh has nothing to fetch, so its callback runs before the call returns. The
    // first one's callback does not run even after the wait, which is why the count is still 1
    // later.
    EXPECT_EQ(refreshed, 1);
    ExpectError(upgrade);
    AwaitIdle();
    EXPECT_EQ(refreshed, 1);
    // Still the price entered by hand: the late answer has not overwritten it.
    EXPECT_EQ(Gear().UpgradeCostCatalogue.GetSoftCurrencyCostRequiredForUpgrade(Sword), 7);
}

TEST(GearStatModifierTest, EachGearLevelAddsTheIncrementOnceToTheBase)
{
    GearModStatAdditive flat;
    flat.additive = 10;
    GearModStatMultiplier share;
    share.addedMultiplier = 0.1f;
    struct Case
    {
        int level;
        float flat, share;
    };
    for (const Case& at : {Case{0, 10, 0.1f}, Case{1, 12.5f, 0.15f}, Case{5, 22.5f, 0.35f}})
    {
        flat.SetGearInfo(at.level, 2.5f);
        share.SetGearInfo(at.level, 0.05f);
        EXPECT_FLOAT_EQ(flat.GetAdditive(), at.flat) << at.level;
        EXPECT_FLOAT_EQ(share.GetMultiplier(), at.share) << at.level;
        // Each kind leaves the other's answer alone.
        EXPECT_EQ(flat.GetMultiplier(), 0);
        EXPECT_EQ(share.GetAdditive(), 0);
    }
}

TEST_F(Items, WornGearRaisesTheHerosStats)
{
    AddGear(Sword);
    Equip("viking", Sword);
    // Created after the equip, so that the actor starts with the sword's bonus in its stats.
    const auto hero = ActorManager::Instance().GetNewActor(
        "viking", ActorCategory::Hero, PlayerHeroActorConfiguration(Vector3()), ActorFilterType::Combat);
    const StatDataComponent& stats = hero->Data().Get<StatDataComponent>();
    const float armed = stats.GetStatValue(StatType::StatPhysicalDamage);
    // Takes the sword off this actor's component. The stats reference stays in use, so the next
    // read gives the unarmed value.
    hero->Data().Get<GearDataComponent>().UnequipGear(Gear().TryGetPlayerGearToken(Sword));
    // Comparing the ratio keeps the test independent of the hero's base damage: the sword adds
    // about 6 percent.
    EXPECT_NEAR(armed / stats.GetStatValue(StatType::StatPhysicalDamage), 1.06f, 0.01f);
}

TEST_F(Items, FusionTakesThreeOfAGradeForOneOfTheNext)
{
    const auto fuse = [](const char* id) {
        EvoMaterialsManager::RequestEvoMaterialFusion("Test", id, {});
        return Succeeds();
    };
    Give(ItemIds::SoftCurrency, 5000);
    EvoMaterialsManager::AddEvoMaterial("Fire1", "Test", 5);
    EvoMaterialsManager::AddEvoMaterial("Fire3", "Test", 5);
    const int coins = Amount(ItemIds::SoftCurrency);
    // Five Fire1 pay for one fusion and leave two, too few for a second. Five Fire3 would be
    // enough in number, so that refusal is due to the grade.
    EXPECT_TRUE(fuse("Fire1"));
    EXPECT_FALSE(fuse("Fire1"));
    EXPECT_FALSE(fuse("Fire3"));
    EXPECT_EQ(Amount("EVOMATERIALS.Fire1"), 2);
    EXPECT_EQ(Amount("EVOMATERIALS.Fire2"), 1);
    // The price of a single grade 1 fusion: the two refused ones cost nothing.
    EXPECT_EQ(Amount(ItemIds::SoftCurrency), coins - Item<EvoFusionsTableDatabaseItem>().GetCost(1)->Currencies);
}

TEST_F(Items, GummiesGiveTheirBonusAndAreNeverOverspent)
{
    const auto& table = Item<GummiesDatabaseItem>();
    // The same gummy is worth half as much again to the viking as to gaia.
    EXPECT_EQ(table.GetXpForGummy("Fire_SML", "viking"), 150);
    EXPECT_EQ(table.GetXpForGummy("Fire_SML", "gaia"), 100);

    GummyManager& gummies = GummyManager::Instance();
    Give("GUMMIES.Fire_SML", 3);
    Give("GUMMIES.Withdrawn", 2);
    std::vector<int> changes;
    gummies.OnGummyChange += [&](int delta) { changes.push_back(delta); };
    const int coins = Amount(ItemIds::SoftCurrency);
    // One more than the player has. The refusal must take nothing and raise no change event, as
    // the list checked below shows.
    EXPECT_FALSE(gummies.RemoveGummy("Fire_SML", "Test", 4));
    // This step sells off the withdrawn gummies: two units go, reported as one change of -2, and
    // each pays the legacy value. The three Fire_SML stay.
    gummies.PostInit();
    EXPECT_EQ(changes, std::vector{-2});
    EXPECT_EQ(gummies.GetNumGummies(), 3);
    EXPECT_EQ(Amount(ItemIds::SoftCurrency), coins + 2 * table.LegacySellValue);
}

TEST_F(Items, EveryKindOfItemHasAPictureAndAModelThatLoad)
{
    // The first pair spells out its type so that the bare lists after it can take the same one.
    for (const auto& [group, name] : {std::pair{"GEAR", "MoonRing_5"},
                                      {"GUMMIES", "Tech_LRG"},
                                      {"GUMMIES", "SHARD_GAIA"},
                                      {"MATERIALS", "GEM_CUT"},
                                      {"EVOMATERIALS", "Water2"}})
    {
        const auto reward = VirtualItemReward::Create(group, name, 1, 0, {});
        ASSERT_TRUE(reward) << name;
        // Either path may be absent, and an absent one is skipped. A path that is given must lead
        // to an asset that loads.
        for (const OptionalText& path : {reward->GetTexturePath(), reward->Get3DIconPath()})
            if (path)
            {
                VAMAPI::LoadAsset(*path, {});
                EXPECT_TRUE(Await([&] { return bool(VAMAPI::GetAsset(*path)); }, 2)) << *path;
            }
        EXPECT_EQ(bool(reward->Get3DIcon()), reward->Has3DIcon()) << name;
    }
}

using MaterialTable = DataTest;

// Text beside a material's recipe elements spoils the table.
TEST_F(MaterialTable, OnlyElementsMayStandInAMaterial)
{
    // The stray text stands next to a valid recipe element, so only the text can be what makes
    // reading fail.
    assets["Data/Database/XML/Materials.xml"] = R"(<Materials><Material id="Odd">text<Recipe/></Material></Materials>)";
    EXPECT_THROW(Item<MaterialDatabaseItem>(), FormatError);
}

// An author's comment in a material is passed over like anywhere else in the data, and the recipe beside it counts.
TEST_F(MaterialTable, ACommentInAMaterialIsPassedOver)
{
    assets["Data/Database/XML/Materials.xml"] = R"(<Materials><Material id="Gem">
        <!-- Cut from two lumps of ore. --><Recipe><CraftingMaterial id="Ore" quantity="2"/></Recipe>
    </Material></Materials>)";
    const auto& recipe = Item<MaterialDatabaseItem>().GetByID("Gem").CraftingMaterials;
    ASSERT_TRUE(recipe);
    EXPECT_EQ(*recipe, (OrderedMap<std::string, int>{{"Ore", 2}}));
}

using FusionTable = DataTest;

// Two entries for grade 1 ask for 3 and 9 materials, and the 3 must win. A grade without an entry
// gives an empty result instead of an error.
TEST_F(FusionTable, TheFirstEntryOfAGradeCountsAndNoTableMeansNoFusion)
{
    configurations["EvoFusions"] =
        R"({"EvoFusions": [{"FromGrade": 1, "Materials": 3}, {"FromGrade": 1, "Materials": 9}]})";
    EXPECT_EQ(Item<EvoFusionsTableDatabaseItem>().GetCost(1)->Materials, 3);
    EXPECT_FALSE(Item<EvoFusionsTableDatabaseItem>().GetCost(2));

    // The database keeps a table once it has been read, so without this reset the new
    // configuration would go unnoticed.
    Database::Instance().Reset(SingletonResetMode::Zozi);
    configurations["EvoFusions"] = "null";
    EXPECT_FALSE(Item<EvoFusionsTableDatabaseItem>().GetCost(1));
}

} // namespace
} // namespace glimmets
