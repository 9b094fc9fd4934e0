/*
 * Sends star-ups, evolutions, unlocks, summons and skill training as requests to a test server and
 * checks what they cost and what they leave behind. The fixture's helpers send a request and hand
 * back Succeeds(), so a test reads as a run of accepted and refused steps. Expected prices are
 * read from the tables, not written out. Tests that care about saved state call StartAgain() and
 * compare once more. A long random run mixes local changes with requests and then compares the
 * holdings of both sides.
 */
#include "engine/assets/Archive.h"
#include "engine/io/Files.h"
#include "game/heroes/HeroUpgradeService.h"
#include "game/heroes/skills/AbilityService.h"
#include "game/heroes/tables/AbilityUpgradeCostDatabaseItem.h"
#include "game/heroes/tables/HeroEvoUpgradeCostDatabaseItem.h"
#include "game/heroes/tables/HeroStarUpgradeCostDatabaseItem.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/GearProfileData.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/items/materials/Materials.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

constexpr const char* Coins = ItemIds::SoftCurrency;
constexpr const char* VikingShards = "GUMMIES.SHARD_VIKING";
constexpr const char* YetiShards = "GUMMIES.SHARD_YETI";

/// The real prices, but a viking of the test's own making on the server.
class HeroUpgradesTest : public PlayerTest
{
protected:
    // The packed content folder is swapped for a temporary one that has its own resources.pack but
    // links back to the original "server" and "release" folders, so what those two hold stays as
    // it is. The links go into options.content, which has to exist by then, so they follow the
    // writing of the pack.
    HeroUpgradesTest()
    {
        // The viking is of element fire, and its abilities differ in the evolution they ask for:
        // Hit states none, Roar wants 1 and Lead wants 2. The skill test relies on this, as an
        // unevolved viking can train Roar but not Lead.
        const Archive::Item actors[] = {
            {"Data/Database/XML/Actors.xml", "text",
             R"(<Actors><Category category="hero"><Actor tag="viking"><File path="Test/Viking.xml"/></Actor></Category></Actors>)"},
            {"Test/Viking.xml", "text", R"(<Actor><DataCollection>
                <ElementAttributeSet element="fire"/>
                <AbilityInventoryAttributeSet defaultAbilityAttributeSet="HitAttributeSet"
                    primaryTriggeredAttributeSet="RoarAttributeSet" leaderAttributeSet="LeadAttributeSet"/>
                <HitAttributeSet><AbilityAttributeSet/></HitAttributeSet>
                <RoarAttributeSet><AbilityAttributeSet evoRequirement="1"/></RoarAttributeSet>
                <LeadAttributeSet><AbilityAttributeSet evoRequirement="2"/></LeadAttributeSet>
                </DataCollection></Actor>)"}};
        const std::filesystem::path packed = std::exchange(options.content, TempFolder() / "content");
        Files::WriteText(options.content / "resources.pack", Archive::Build(actors));
        for (const char* folder : {"server", "release"})
            std::filesystem::create_directory_symlink(packed / folder, options.content / folder);
    }

    static bool StarUp(const std::string& hero)
    {
        NetworkManager::heroUpgradeService()->DoStarUpgrade({}, "Test", hero);
        return Succeeds();
    }

    static bool Evolve(const std::string& element = "Fire")
    {
        NetworkManager::heroUpgradeService()->DoEvoUpgrade({}, "Test", "viking", element);
        return Succeeds();
    }

    static bool Unlock(const std::string& hero)
    {
        NetworkManager::heroUpgradeService()->UnlockNewHero({}, "Test", hero);
        return Succeeds();
    }

    // fromLevel is the level the caller believes the skill to have. A request that names another
    // level is refused, as training an untrained skill from level 1 shows.
    static bool Train(const std::string& skill, int fromLevel)
    {
        NetworkManager::abilityService()->UpgradeAbility({}, "Test", skill, "viking", fromLevel);
        return Succeeds();
    }

    static void Add(const std::string& item, int amount) { Me().AddInventory(item, amount, "Test"); }
    static int Have(const std::string& item) { return Me().GetInventoryAmount(item); }
    static auto Viking() { return Heroes().GetGlimmetLevelData("viking"); }
    static GearManager& Gear() { return GearManager::Instance(); }
    static const auto& StarCosts() { return Item<HeroStarUpgradeCostDatabaseItem>(); }
};

// The viking starts with one star, so the loop buys stars two to five. In each round the shards
// are complete and the coins one short, which must be refused; the missing coin then makes the
// same request succeed.
TEST_F(HeroUpgradesTest, StarsCostWhatTheTableShowsUpToTheFifth)
{
    // Neither this XP nor the payment has been saved when the request is made.
    Viking()->ApplyXp("viking", 130);
    for (int star = 2; star <= 5; ++star)
    {
        Add(VikingShards, StarCosts().GetStarGummyCountRequirement("Common", star));
        Add(Coins, StarCosts().GetStarCostForRating("Common", star) - 1);
        EXPECT_FALSE(StarUp("viking"));
        Add(Coins, 1);
        ASSERT_TRUE(StarUp("viking"));
        EXPECT_EQ(Viking()->StarRating(), star);
        // Zero for the sum covers both balances, and the next round counts on it: its coins are
        // one short only if nothing was left over.
        EXPECT_EQ(Have(Coins) + Have(VikingShards), 0);
    }
    Add(VikingShards, 1000);
    Add(Coins, 1'000'000);
    EXPECT_FALSE(StarUp("viking"));

    StartAgain();
    EXPECT_EQ(Viking()->StarRating(), 5);
    EXPECT_EQ(Viking()->Xp(), 130);
}

// The refusals differ in what is missing: first the shards for an unlock, then the hero for a
// star-up, then any hero of that name. After the unlock that succeeds a repeat is refused, and the
// final balances show a single payment at the price of the first star.
TEST_F(HeroUpgradesTest, AHeroIsUnlockedOnceAndOnlyWithItsShards)
{
    Add(Coins, 100'000);
    EXPECT_FALSE(Unlock("yeti"));
    Add(YetiShards, 500);
    EXPECT_FALSE(StarUp("yeti"));
    EXPECT_FALSE(Unlock("nobody"));
    EXPECT_TRUE(Unlock("yeti"));
    EXPECT_FALSE(Unlock("yeti"));

    StartAgain();
    EXPECT_EQ(Heroes().GetGlimmetCount(), 5);
    EXPECT_TRUE(Heroes().ContainsGlimmet("yeti"));
    EXPECT_EQ(Have(YetiShards), 500 - StarCosts().GetStarGummyCountRequirement("Rare", 1));
    EXPECT_EQ(Have(Coins), 100'000 - StarCosts().GetStarCostForRating("Rare", 1));
}

TEST_F(HeroUpgradesTest, ASummonPaysForEveryStar)
{
    Add(Coins, 100'000);
    Add(YetiShards, 500);
    NetworkManager::heroUpgradeService()->SummonNewHero({}, "Test", "yeti", 2);
    ASSERT_TRUE(Succeeds());
    EXPECT_EQ(Heroes().GetGlimmetLevelData("yeti")->StarRating(), 2);
    EXPECT_EQ(Have(Coins),
              100'000 - StarCosts().GetStarCostForRating("Rare", 1) - StarCosts().GetStarCostForRating("Rare", 2));
}

// Water materials are in stock, but the viking is of fire, so naming Water doesn't help. From
// level 1 to 4 a bare request is refused, the table's costs are added, and the next request uses
// them up, which is why the following round begins with a refusal again.
TEST_F(HeroUpgradesTest, EvolutionTakesTheMaterialsOfTheHerosOwnElement)
{
    Add("EVOMATERIALS.Water1", 100);
    EXPECT_FALSE(Evolve("Water"));
    for (int level = 1; level <= 4; ++level)
    {
        EXPECT_FALSE(Evolve());
        const auto costs = Item<HeroEvoUpgradeCostDatabaseItem>().GetEvoCosts("Common", "Fire", level);
        for (const auto& [item, amount] : costs)
            Add(item, amount);
        ASSERT_TRUE(Evolve());
        for (const auto& [item, amount] : costs)
            EXPECT_EQ(Have(item), 0);
    }
    EXPECT_FALSE(Evolve());
    StartAgain();
    EXPECT_EQ(Viking()->EvoLevel(), 5);
}

// A skill can't run ahead of its hero: Roar is refused until XP has raised the viking. With that
// limit out of the way, Lead still lacks its evolution level, and Roar is refused from level 1
// because it stands at 0.
TEST_F(HeroUpgradesTest, ASkillFollowsItsHerosLevelUpToTheTablesEnd)
{
    const auto& costs = Item<AbilityUpgradeCostDatabaseItem>();
    int coins = 1'000'000;
    Add(Coins, coins);
    EXPECT_FALSE(Train("RoarAbility", 0));
    Viking()->ApplyXp("viking", 100'000'000);
    EXPECT_FALSE(Train("LeadAbility", 0));
    EXPECT_FALSE(Train("HitAbility", 0));
    EXPECT_FALSE(Train("RoarAbility", 1));
    for (int level = 0; level < costs.MaxLevel(); ++level)
    {
        ASSERT_TRUE(Train("RoarAbility", level));
        // The macro evaluates its arguments once, so the expected balance can be lowered inside it
        // and carried over to the next level.
        EXPECT_EQ(Have(Coins), coins -= costs.GetSoftCurrencyCost(level));
    }
    EXPECT_FALSE(Train("RoarAbility", costs.MaxLevel()));
    StartAgain();
    EXPECT_EQ(Heroes().GetGlimmetSkills("viking")->GetAbilityLevel("RoarAbility"), costs.MaxLevel());
}

// The server's reply to the star-up is dropped, so the client has to ask again. The repeat must
// not be charged: one star gained and one price gone, counted on the server itself.
TEST_F(HeroUpgradesTest, ARequestWhoseReplyIsLostIsChargedOnce)
{
    Add(VikingShards, 1000);
    Add(Coins, 1'000'000);
    AddFault({.kind = server::Fault::Kind::DropReply, .match = "starUpgrade"});
    // Called directly and not through StarUp(), because a connection dialog may have to be
    // answered before Succeeds() is asked.
    NetworkManager::heroUpgradeService()->DoStarUpgrade({}, "Test", "viking");
    Await([] { return !NetworkManager::IsBusy() || Hub().IsUIShowing(); });
    if (Hub().IsUIShowing())
        Hub().OnRetry();
    ASSERT_TRUE(Succeeds());
    EXPECT_EQ(Server().GetFaults().Struck(), 1);
    EXPECT_EQ(Viking()->StarRating(), 2);
    EXPECT_EQ(AmountOnServer(Coins), 1'000'000 - StarCosts().GetStarCostForRating("Common", 2));
}

// Local changes and server requests are mixed at random, and some of them are bound to be refused.
// What counts is that both sides hold the same in the end, not which operations went through.
TEST_F(HeroUpgradesTest, BothSidesAgreeAfterTwoThousandRandomOperations)
{
    const std::vector<std::string> items{Coins,
                                         VikingShards,
                                         YetiShards,
                                         "EVOMATERIALS.Fire1",
                                         "EVOMATERIALS.Fire2",
                                         "EVOMATERIALS.Fire3",
                                         "GUMMIES.Fire_SML",
                                         "GUMMIES.Water_LRG",
                                         "MATERIALS.SLOT1_PART",
                                         "MATERIALS.SLOT3_PART",
                                         "MATERIALS.STAT_ATTACKER",
                                         "MATERIALS.STAT_DEFENDER"};
    const std::vector<std::string> heroes{"viking", "astro", "yeti"};
    const std::vector<std::string> newGear{"GEAR.TwigSword_1", "GEAR.IronSword_1", "GEAR.AcornCharm_1"};
    // Mostly what the player owns, sometimes what they do not.
    const auto someGear = [&] {
        const std::vector<GearTokenPtr> owned = Gear().GetPlayerGearTokens();
        return owned.empty() || Random::Range(0, 5) == 0 ? Random::Pick(newGear) : Random::Pick(owned)->VirtualItemID;
    };
    const auto wornGear = [&](const std::string& hero) {
        const GearTokenPtr worn = Gear().GetGearTokenEquippedForSlot(Random::Range(1, 5), hero);
        return worn ? worn->VirtualItemID : someGear();
    };
    const auto someOf = [](const std::string& item) { return Random::Range(0, item == Coins ? 3000 : 6); };
    const std::vector<std::function<void()>> local{
        [&] { Add(Coins, someOf(Coins)); },
        [&] {
            const std::string& item = Random::Pick(items);
            Add(item, someOf(item));
        },
        [&] {
            const std::string& item = Random::Pick(items);
            // Half of what an addition would bring, so stocks tend to grow and later requests can
            // be paid: 6 becomes 3, and 1 becomes 0, a removal of nothing.
            Me().RemoveInventory(item, someOf(item) / 2, "Test");
        },
        [] { MaterialsManager::RemoveMaterial("SLOT1_PART", "Test", Random::Range(0, 4)); },
        [] { GummyManager::Instance().RemoveGummy("Fire_SML", "Test", Random::Range(1, 3)); },
        [] { Viking()->ApplyXp("viking", Random::Range(0, 50)); },
        [] { Me().Gumption().ConsumeStamina(Random::Range(0, 9), "Test"); },
        [] { Me().Gumption().AddStamina(2, "Test"); }};
    // Heroes and new gear twice as often as the rest.
    const std::vector<std::function<void()>> remote{
        [] { StarUp("viking"); },
        [] { StarUp("viking"); },
        [] { Evolve(); },
        [&] { Gear().AddGear(Random::Pick(newGear), "Test", {}); },
        [] { StarUp("yeti"); },
        [] { Unlock("yeti"); },
        [] { Evolve(); },
        [] { Save(); },
        [] { Train("RoarAbility", Heroes().GetGlimmetSkills("viking")->GetAbilityLevel("RoarAbility")); },
        [&] { Gear().AddGear(Random::Pick(newGear), "Test", {}); },
        [&] { Gear().EquipGear("Test", Random::Pick(heroes), someGear(), {}); },
        [&] {
            const std::string& hero = Random::Pick(heroes);
            Gear().UnequipGear("Test", hero, wornGear(hero), {});
        },
        [&] {
            const std::string& hero = Random::Pick(heroes);
            Gear().EquipAndUnequipGear("Test", hero, someGear(), wornGear(hero), {});
        },
        [&] {
            const std::string& hero = Random::Pick(heroes);
            Gear().EquipAndDestroyGear("Test", hero, someGear(), wornGear(hero), {});
        },
        [&] {
            const std::string& hero = Random::Pick(heroes);
            Gear().UpgradeGearEquipped("Test", hero, wornGear(hero), {});
        },
        [&] { Gear().UpgradeGearNotEquipped("Test", someGear(), {}); },
        [&] { Gear().SellGear("Test", someGear(), {}); },
        [&] { Gear().DismantleGear("Test", someGear(), {}); },
        [&] {
            EvoMaterialsManager::RequestEvoMaterialFusion("Test", "Fire" + std::to_string(Random::Range(1, 4)), {});
        }};
    // That the gear requests did not all fail.
    bool worn = false;
    int bestGear = 0;
    for (int operation = 0; operation < 2000; ++operation)
    {
        // Operations 0, 3, 6 and so on are requests, 667 of the 2000. With 19 entries in remote
        // that is about 35 turns for an entry, and two local changes come between one request and
        // the next.
        Random::Pick(operation % 3 == 0 ? remote : local)();
        Succeeds();
        // Both values remember the best seen so far, since gear that was worn or upgraded may be
        // gone by the end.
        worn |= !UserGearProfileData::Get()->GetEquippedCountDictionaryCopy().empty();
        for (const GearTokenPtr& token : Gear().GetPlayerGearTokens())
            bestGear = std::max(bestGear, token->Level);
    }
    // Local changes made since the last request may still be unsaved, so they are sent before the
    // two sides are compared.
    ASSERT_TRUE(Save());

    const Holdings onServer = HoldingsOnServer();
    ExpectSameHoldings(onServer, HoldingsInGame(onServer));
    EXPECT_TRUE(worn);
    EXPECT_GT(bestGear, 2);
    // The data is copied before the restart. The two bounds show that star-ups and evolutions got
    // through, and the JSON compares the data as a whole.
    const LevelData before = Viking()->Data();
    EXPECT_GT(before.starRating, 2);
    EXPECT_GT(before.evoLevel, 2);
    StartAgain();
    EXPECT_EQ(ToJson(Viking()->Data()), ToJson(before));
    ExpectSameHoldings(onServer, HoldingsInGame(onServer));
}

} // namespace

} // namespace glimmets
