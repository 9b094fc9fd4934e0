/*
 * Checks the level and skill tables on tiny catalogues written by the tests, then hero records and
 * squads on a player's profile. The table tests put their text into assets or configurations
 * before they ask for the table with Item(). The profile tests work through Heroes() and Squads(),
 * and those about saved squads call Save() and then StartAgain() before they look again.
 */
#include "game/heroes/skills/HeroSkillsPanelUtil.h"
#include "game/heroes/tables/AbilityUpgradeCostDatabaseItem.h"
#include "game/heroes/tables/XPLevelTableDatabaseItem.h"
#include "game/publisher/AmbServer.h"
#include "support/DataTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{

namespace
{

using testing::ElementsAre;
using enum ESquadIndex;

using HeroTablesTest = DataTest;

TEST_F(HeroTablesTest, TheXpTableAnswersEveryLevelQuestion)
{
    assets["Data/Database/XML/XPLevelTable.xml"] =
        R"(<T><Level requiredXp="100"/><Level requiredXp="250"/><Level requiredXp="450"/></T>)";
    const auto& table = Item<XPLevelTableDatabaseItem>();
    // A level is the number of thresholds reached: 249 XP passes 100 but not 250, which makes
    // level 1. Less than the first threshold gives 0, more than the last gives 3.
    for (const auto& [xp, level] : {std::pair{-5, 0}, {99, 0}, {100, 1}, {249, 1}, {250, 2}, {9999, 3}})
        EXPECT_EQ(table.GetLevelAtXp(xp), level) << xp;
    EXPECT_EQ(table.GetXpUntilLevel(1, 180, 3), 270);
    // Target level 0 stands for the next one, so 180 XP at level 1 lacks 250 - 180 = 70.
    EXPECT_EQ(table.GetXpUntilLevel(1, 180, 0), 70);
    EXPECT_EQ(table.GetXpUntilLevel(3, 450, 3), 0);
    EXPECT_EQ(table.GetLevelProgress(1, 175), 0.5f);

    // 180 + 300 makes 480 XP, but the top threshold is 450, so the result is level 3, 450 XP and
    // 30 left over.
    const auto beyondTheTop = GlimmetLevelProfileData::PredictLevelupResults(1, 180, 300);
    EXPECT_THAT(beyondTheTop, testing::FieldsAre(3, 450, 30));
}

// Counting the thresholds reached would give level 3 for 100 XP, as it does for 150. The expected
// 2 comes from a search that stops at the equal threshold it happens to hit.
TEST_F(HeroTablesTest, OnRepeatedThresholdsTheSearchAnswersTheFirstMatchItMeets)
{
    assets["Data/Database/XML/XPLevelTable.xml"] =
        R"(<T><Level requiredXp="100"/><Level requiredXp="100"/><Level requiredXp="100"/><Level requiredXp="300"/></T>)";
    const auto& table = Item<XPLevelTableDatabaseItem>();
    for (const auto& [xp, level] : {std::pair{0, 0}, {100, 2}, {150, 3}, {300, 4}})
        EXPECT_EQ(table.GetLevelAtXp(xp), level) << xp;
}

struct TestSkillAttributeSet : LeveledAbilityAttributeSet
{
};

TEST_F(HeroTablesTest, ASkillsStateFollowsItsHeroAndTheTable)
{
    using enum HeroSkillsPanelUtil::EState;
    configurations["AbilityUpgradeCost"] = R"({"catalogue": [{"fromLevel": 2, "softCurrencyCost": 30},
        {"fromLevel": 0, "softCurrencyCost": 10}, {"fromLevel": 1, "softCurrencyCost": 20}]})";
    EXPECT_EQ(Item<AbilityUpgradeCostDatabaseItem>().GetSoftCurrencyCost(0), 10);

    // Any registered class will do to give the skill a name.
    AbilityAttributeSet::Bind(typeid(TestSkillAttributeSet), TypeOf<LevelDataComponent>, TypeOf<LevelDataComponent>);
    TestSkillAttributeSet definition;
    definition.evoRequirement = 2;
    HeroSkillData skill(definition, GlimmetSkillsProfileData());
    const auto stateAt = [&](int evoLevel, int heroLevel, int skillLevel) {
        GlimmetLevelProfileData hero;
        hero.Data() = {.level = heroLevel, .evoLevel = evoLevel};
        skill.Level = skillLevel;
        return HeroSkillsPanelUtil::DetermineState(hero, &skill);
    };
    // Evolution level 1 is below the required 2, which outweighs hero level 9. After that the
    // hero's level is the limit: level 1 holds the skill at 1, level 2 lets it rise. The table's
    // highest fromLevel is 2, and there the skill counts as finished.
    EXPECT_EQ(stateAt(1, 9, 0), LockedByEvoLevel);
    EXPECT_EQ(stateAt(2, 1, 1), IsAtCurrentMaxLevel);
    EXPECT_EQ(stateAt(2, 2, 1), HasUpgradeAvailable);
    EXPECT_EQ(stateAt(2, 9, 2), IsFullyUpgraded);
}

using HeroesTest = PlayerTest;

// Points are added singly so that each total from 1 to 3000 makes the trip through text; a format
// that rounds would fail on the way.
TEST_F(HeroesTest, NoXpIsLostBySavingIt)
{
    const auto record = Heroes().GetGlimmetLevelData("viking");
    int levelUps = 0;
    Me().OnHeroLevelChange += [&] { ++levelUps; };
    for (int total = 1; total <= 3000; ++total)
    {
        record->ApplyXp("viking", 1);
        GlimmetLevelProfileData loaded;
        loaded.LoadFromString(record->WriteToString());
        ASSERT_EQ(loaded.Xp(), total);
    }
    EXPECT_EQ(levelUps, Item<XPLevelTableDatabaseItem>().GetLevelAtXp(3000));
}

TEST_F(HeroesTest, ASquadFillsFromTheNextSmallerOneUntilItIsEdited)
{
    Squads().GetSquad(SizeOne)->AssignHeroSlot("gaia", 0);
    Squads().TryAutoFillRecommendedSquad(SizeThree);
    EXPECT_THAT(Squads().GetSquad(SizeThree)->GetHeroes(), ElementsAre("gaia", "astro", "blizzard"));

    // Slot 1 held astro. Removing it counts as an edit, and that has to outlast the restart, or
    // the next fill would put a hero back.
    Squads().GetSquad(SizeThree)->RemoveHeroFromSlot(1);
    ASSERT_TRUE(Save());
    StartAgain();
    Squads().TryAutoFillRecommendedSquad(SizeThree);
    Squads().TryAutoFillRecommendedSquad(PvPAttackers);
    EXPECT_THAT(Squads().GetSquad(SizeThree)->GetHeroes(), ElementsAre("gaia", "blizzard"));
    EXPECT_EQ(Squads().GetSquadPopulation(PvPAttackers), 0);
}

TEST_F(HeroesTest, ASavedSquadKeepsItsOwnedHeroesAndDropsTheRest)
{
    ProfileDataManager& records = NetworkManager::DataServer()->PlayerData();
    // Empties the list of pending changes, so that the one found below stems from loading the
    // squad.
    records.CollectChanges();
    records.LoadProfileData("SquadProfileData.SizeFour",
                            R"(<ProfileData hasBeenEdited="False"><Hero tag="astro"/><Hero/><Hero tag="nobody"/>)"
                            R"(<Hero tag="gaia"/><Hero tag="blizzard"/></ProfileData>)",
                            true);

    const auto squad = Squads().GetSquad(SizeFour);
    // Of the five entries, "nobody" isn't owned and blizzard sits in a fifth place that a squad of
    // four lacks. The gaps aren't closed: gaia keeps slot 3.
    EXPECT_THAT(squad->GetHeroes(), ElementsAre("astro", "gaia"));
    EXPECT_EQ(squad->GetHeroInSlot(3), "gaia");
    EXPECT_TRUE(squad->hasBeenEdited());
    const std::vector<GameDataString> changes = records.CollectChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].keyId, "SquadProfileData.SizeFour");
}

// The tutorial squad takes a hero that the player doesn't own. It must not get into the filling of
// another squad or into the save.
TEST_F(HeroesTest, AHeroOnTrialStaysForItsBattleAndGoesNoFurther)
{
    Squads().CleanSquad(Tutorial);
    Squads().GetSquad(Tutorial)->AssignHeroSlot("unicorn", 0);
    EXPECT_EQ(Squads().GetSquad(Tutorial)->GetLeader(), "unicorn");
    Squads().TryAutoFillRecommendedSquad(SizeTwo);
    EXPECT_THAT(Squads().GetSquad(SizeTwo)->GetHeroes(), ElementsAre("astro", "blizzard"));

    ASSERT_TRUE(Save());
    StartAgain();
    EXPECT_TRUE(Squads().GetSquad(Tutorial)->IsSquadEmpty());
}

} // namespace

} // namespace glimmets
