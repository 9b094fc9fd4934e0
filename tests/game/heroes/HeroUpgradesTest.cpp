#include "engine/assets/Archive.h"
#include "engine/io/Files.h"
#include "game/heroes/HeroUpgradeService.h"
#include "game/heroes/skills/AbilityService.h"
#include "game/heroes/tables/AbilityUpgradeCostDatabaseItem.h"
#include "game/heroes/tables/HeroEvoUpgradeCostDatabaseItem.h"
#include "game/heroes/tables/HeroStarUpgradeCostDatabaseItem.h"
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
    HeroUpgradesTest()
    {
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

    static bool Train(const std::string& skill, int fromLevel)
    {
        NetworkManager::abilityService()->UpgradeAbility({}, "Test", skill, "viking", fromLevel);
        return Succeeds();
    }

    static void Add(const std::string& item, int amount) { Me().AddInventory(item, amount, "Test"); }
    static int Have(const std::string& item) { return Me().GetInventoryAmount(item); }
    static auto Viking() { return Heroes().GetGlimmetLevelData("viking"); }
    static const auto& StarCosts() { return Item<HeroStarUpgradeCostDatabaseItem>(); }
};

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
        EXPECT_EQ(Have(Coins) + Have(VikingShards), 0);
    }
    Add(VikingShards, 1000);
    Add(Coins, 1'000'000);
    EXPECT_FALSE(StarUp("viking"));

    StartAgain();
    EXPECT_EQ(Viking()->StarRating(), 5);
    EXPECT_EQ(Viking()->Xp(), 130);
}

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
        EXPECT_EQ(Have(Coins), coins -= costs.GetSoftCurrencyCost(level));
    }
    EXPECT_FALSE(Train("RoarAbility", costs.MaxLevel()));
    StartAgain();
    EXPECT_EQ(Heroes().GetGlimmetSkills("viking")->GetAbilityLevel("RoarAbility"), costs.MaxLevel());
}

TEST_F(HeroUpgradesTest, ARequestWhoseReplyIsLostIsChargedOnce)
{
    Add(VikingShards, 1000);
    Add(Coins, 1'000'000);
    AddFault({.kind = server::Fault::Kind::DropReply, .match = "starUpgrade"});
    NetworkManager::heroUpgradeService()->DoStarUpgrade({}, "Test", "viking");
    Await([] { return !NetworkManager::IsBusy() || Hub().IsUIShowing(); });
    if (Hub().IsUIShowing())
        Hub().OnRetry();
    ASSERT_TRUE(Succeeds());
    EXPECT_EQ(Server().GetFaults().Struck(), 1);
    EXPECT_EQ(Viking()->StarRating(), 2);
    EXPECT_EQ(AmountOnServer(Coins), 1'000'000 - StarCosts().GetStarCostForRating("Common", 2));
}

TEST_F(HeroUpgradesTest, BothSidesAgreeAfterTwoThousandRandomOperations)
{
    const std::vector<std::string> items{
        Coins, VikingShards, YetiShards, "EVOMATERIALS.Fire1", "EVOMATERIALS.Fire2", "EVOMATERIALS.Fire3"};
    const auto someOf = [](const std::string& item) { return Random::Range(0, item == Coins ? 3000 : 6); };
    const std::vector<std::function<void()>> local{[&] { Add(Coins, someOf(Coins)); },
                                                   [&] {
                                                       const std::string& item = Random::Pick(items);
                                                       Add(item, someOf(item));
                                                   },
                                                   [&] {
                                                       const std::string& item = Random::Pick(items);
                                                       Me().RemoveInventory(item, someOf(item) / 2, "Test");
                                                   },
                                                   [] { Viking()->ApplyXp("viking", Random::Range(0, 50)); },
                                                   [] { Me().Gumption().ConsumeStamina(Random::Range(0, 9), "Test"); },
                                                   [] { Me().Gumption().AddStamina(2, "Test"); }};
    const std::vector<std::function<void()>> remote{
        [] { StarUp("viking"); },
        [] { StarUp("yeti"); },
        [] { Unlock("yeti"); },
        [] { Evolve(); },
        [] { Save(); },
        [] { Train("RoarAbility", Heroes().GetGlimmetSkills("viking")->GetAbilityLevel("RoarAbility")); }};
    for (int operation = 0; operation < 2000; ++operation)
        Random::Pick(operation % 10 == 0 ? remote : local)();
    ASSERT_TRUE(Save());

    WithMyAccount([](server::Account& account) {
        for (const server::Item& item : account.Items())
            EXPECT_EQ(Have(item.id), item.amount) << item.id;
    });
    const LevelData before = Viking()->Data();
    EXPECT_GT(before.starRating, 2);
    EXPECT_GT(before.evoLevel, 2);
    StartAgain();
    EXPECT_EQ(ToJson(Viking()->Data()), ToJson(before));
}

} // namespace

} // namespace glimmets
