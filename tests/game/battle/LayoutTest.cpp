/*
 * Parses small pieces of arena XML into stage layouts and checks the placements, their defaults
 * and what is written back. The writing test sends a boss through ToElement and reads the result
 * again, so it covers both directions at once.
 */
#include "game/battle/layout/StageLayoutData.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

StageLayoutData Read(const std::string& placements)
{
    // The placements need a single root element around them to be parsed as a document.
    return {XmlDocument::Parse("<Arena>" + placements + "</Arena>").Root(), "Test"};
}

TEST(StageLayoutTest, ReadsPlacementsWithTheirDefaults)
{
    const auto stage = std::make_shared<StageLayoutData>(Read(R"xml(
        <Villain actorTag="grunt" position="(1, 0, 2)" element="fire" turnCounter="2" levelOffset="-1"/>
        <Hero/><Villain actorTag="imp"/><Boss actorTag="king" recurring="2/3"/><Zone type="cover" scale="2"/><Other/>)xml"));

    ASSERT_EQ(stage->villains.size(), 2u);
    EXPECT_EQ(stage->villains[0].position, Vector3(1, 0, 2));
    EXPECT_EQ(stage->villains[0].levelOffset, -1);
    EXPECT_EQ(stage->villains[0].initialTurnCounter, 2);
    EXPECT_EQ(stage->villains[1].initialAbilityCooldown, -1);
    EXPECT_FALSE(stage->bosses.at(0).recurringInfo->IsLastAppearance());
    EXPECT_EQ(stage->zones.at(0).type, ZoneType::Cover);
    // Two villains and one boss make three enemies; the hero and the zone do not count. The same
    // stage listed twice gives six.
    EXPECT_EQ((BattleLayoutData{"Scene", {stage, stage}}.GetEnemyCountForAllStages()), 6);
}

TEST(StageLayoutTest, AnUnreadableRecurrenceIsNone)
{
    // In turn: nothing at all, no slash, no numbers, and no second number.
    for (const char* text : {"", "3", "a/b", "1/"})
        EXPECT_FALSE(BossRecurringInfo::Parse(text)) << text;
}

TEST(StageLayoutTest, WritesOnlyWhatDiffersFromTheDefaults)
{
    StageLayoutData stage =
        Read(R"(<Boss actorTag="king" turnCounter="0" abilityCooldown="0" recurring="1/1"/><Boss recurring="2/3"/>)");
    const StageLayoutData::BossPlacement boss = Read(stage.bosses.at(0).ToElement({}).OuterXml()).bosses.at(0);

    EXPECT_EQ(boss.tag, "king");
    // A turn counter of 0 is lost on the way and comes back as -1, while the cooldown of 0 below
    // survives.
    EXPECT_EQ(boss.initialTurnCounter, -1);
    EXPECT_EQ(boss.initialAbilityCooldown, 0);
    EXPECT_FALSE(boss.recurringInfo);
    // Writing a single appearance drops it from the placement as well; any other stays, and is written.
    EXPECT_FALSE(stage.bosses.at(0).recurringInfo);
    EXPECT_EQ(stage.bosses.at(1).ToElement({}).Attribute("recurring"), "2/3");
    EXPECT_EQ(stage.bosses.at(1).recurringInfo, (BossRecurringInfo{2, 3}));
}

} // namespace
} // namespace glimmets
