/*
 * Checks how database items load: a request hands back a routine that advances the load step by
 * step, while `Item` finishes it on the spot, and both work on one shared instance. Some tests put
 * file or configuration text in place first and then ask for the item; the startup test runs the
 * background loader over the game's own data instead.
 */
#include "game/data/DatabaseBackgroundLoader.h"
#include "game/data/DefaultHeroSettings.h"
#include "game/data/HitComboSettings.h"
#include "game/data/RarityDatabaseItem.h"
#include "game/data/RarityTiersTableDatabaseItem.h"
#include "game/foundation/BackgroundTaskManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "support/DataTest.h"
#include "support/PlayerTest.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{
using DatabaseTest = DataTest;

constexpr const char* ComboFile = "Data/Database/XML/HitComboSettings.xml";

struct CountingItem : DatabaseItem
{
    Routine InitializeDerived() override
    {
        // Counts entries into the load, not completions; the two yields after it leave points
        // where a test can step in.
        ++loads;
        co_yield {};
        co_yield {};
    }

    int loads = 0;
};

TEST_F(DatabaseTest, FinishesALoadThatIsUnderWayWithoutRepeatingIt)
{
    Routine first = Database::Instance().StartInitializeItem<CountingItem>();
    Routine second = Database::Instance().StartInitializeItem<CountingItem>();
    EXPECT_TRUE(first.Step());
    // Both routines drive the same load, so the count stays at 1 with two requests open.
    EXPECT_TRUE(second.Step());

    const CountingItem& item = Item<CountingItem>();
    EXPECT_TRUE(item.IsInitialized());
    EXPECT_FALSE(first.Step());
    EXPECT_EQ(item.loads, 1);

    SingletonManager::Instance().Reset(SingletonResetMode::Zozi);
    Step();
    EXPECT_NE(&Item<CountingItem>(), &item);
    EXPECT_EQ(item.loads, 1);
}

TEST_F(DatabaseTest, ReadsTypedSettingsInThreeSteps)
{
    assets[ComboFile] = R"(<S>
        <Setting type="int" name="minimumToShow" value="3"/><Setting type="float" name="minimumToShow" value="1.5"/>
        <Setting type="Int" name="largeThreshold" value="9"/>
        <Setting type="PolynomialValue" name="curve" baseValue="1" expGrowth="2"/>
        <Setting type="List-int" name="list"><Setting value="4"/><Setting value="5"/></Setting>
        <Special hero="a" ability="x"/><Special hero="a" ability="y"/></S>)";
    Routine load = Database::Instance().StartInitializeItem<HitComboSettings>();
    EXPECT_TRUE(load.Step());
    EXPECT_TRUE(load.Step());
    EXPECT_FALSE(load.Step());

    const auto& settings = Item<HitComboSettings>();
    EXPECT_EQ(settings.Thresholds().minimumCountToShow, 3);
    // The type name "Int" is not "int", so this setting is not found as an integer and the
    // threshold stays 0.
    EXPECT_EQ(settings.Thresholds().largeThreshold, 0);
    // Settings are kept by type and name together; the int of the same name still reads 3.
    EXPECT_EQ(settings.GetByKey<float>("minimumToShow"), 1.5f);
    // With base 1 and growth 2, the 19 is 1 + 2 × 3².
    EXPECT_EQ(settings.GetByKey<PolynomialValue>("curve").GetValue(3), 19);
    EXPECT_EQ(settings.GetByKey<std::vector<int>>("list"), (std::vector{4, 5}));
    EXPECT_THAT(*settings.GetAbilitiesForSpecialEffect("a"), testing::ElementsAre("x", "y"));
    EXPECT_EQ(settings.GetAbilitiesForSpecialEffect("b"), nullptr);
}

TEST_F(DatabaseTest, ABadFileFailsEveryRequestUntilItIsMended)
{
    const std::string good = R"(<Setting type="int" name="minimumToShow" value="3"/>)";
    // The good setting counts as bad here because the text below already holds it once, which
    // makes a duplicate.
    for (const std::string& bad : std::vector<std::string>{good, "<open>", R"(<Setting type="int" name="a"/>)",
                                                           R"(<Setting type="int" name="a" value="x"/>)"})
    {
        assets[ComboFile] = "<S>" + good + bad + "</S>";
        EXPECT_THROW(Item<HitComboSettings>(), Error) << bad;
    }
    assets[ComboFile] = "<S>" + good + "</S>";
    EXPECT_EQ(Item<HitComboSettings>().Thresholds().minimumCountToShow, 3);
}

using StartupDataTest = PlayerTest;

TEST_F(StartupDataTest, TheBackgroundLoaderLoadsTheGamesOwnData)
{
    DatabaseBackgroundLoader::StartBackgroundTasks();
    // Starting the tasks loads nothing yet; the work happens in the frames that `RunUntil` runs.
    EXPECT_FALSE(Database::Instance().Contains(TypeOf<RarityDatabaseItem>()));
    ASSERT_TRUE(RunUntil([] { return !BackgroundTaskManager::Instance().HasWork(); }));
    // A first step that returns false means the item had nothing left to load.
    EXPECT_FALSE(Database::Instance().StartInitializeItem<RarityDatabaseItem>().Step());

    const auto& tiers = Item<RarityTiersTableDatabaseItem>();
    EXPECT_TRUE(tiers.Contains("Common"));
    for (int tier = 0; tier < tiers.Count(); ++tier)
        EXPECT_NO_THROW(Item<RarityDatabaseItem>().GetShardPrefabPath(tiers[tier]));
    EXPECT_FALSE(Item<DefaultHeroSettings>().DefaultHeroes().empty());
}

using PackedDataTest = EngineTest;

TEST_F(PackedDataTest, TextsAreBuiltIn)
{
    EXPECT_EQ(LocalizeUtils::GetString("timer_compact_h", 2), "2h");
    EXPECT_NO_THROW(LocalizeUtils::InitLocale());
}

TEST_F(DatabaseTest, AConfigurationThatDoesNotMapIsLoggedAndNamed)
{
    configurations["RarityTiers"] = R"({"RarityTiers": 7})";
    ExpectError("RarityTiers");
    const auto& tiers = Item<RarityTiersTableDatabaseItem>();
    // The item still loads, without a record; the error comes when its contents are used.
    EXPECT_FALSE(tiers.HasRecord());
    EXPECT_THAT([&] { tiers.Count(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("RarityTiers")));
}
} // namespace
} // namespace glimmets
