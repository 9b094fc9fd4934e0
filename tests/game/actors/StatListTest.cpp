/*
 * Checks the reading of stat lists from XML, both directly and through the named default sets,
 * with the entries that must be refused.
 */
#include "game/actors/stats/StatAttributeSet.h"
#include "support/DataTest.h"

namespace glimmets
{
namespace
{

using StatList = DataTest;

StatTable Read(const std::string& stats)
{
    return StatAttributeSet::ReadStatListFromXml(XmlDocument::Parse("<Stats>" + stats + "</Stats>").Root());
}

TEST_F(StatList, RefusesWhatCannotBeRead)
{
    // In turn: no type, an unknown type, one stat given twice in different case, a star that is no
    // number, and a star above the highest, five.
    for (const std::string& bad : std::vector<std::string>{
             R"(<Stat baseValue="1"/>)",
             R"(<Stat type="StatLuck"/>)",
             R"(<Stat type="StatHP"/><Stat type="stathp"/>)",
             R"(<Stat type="StatHP"><StarOverrideSet><Override star="two"/></StarOverrideSet></Stat>)",
             R"(<Stat type="StatHP"><StarOverrideSet><Override star="6"/></StarOverrideSet></Stat>)",
         })
        EXPECT_THROW(Read(bad), Error) << bad;
}

TEST_F(StatList, DefaultSetsAreSharedByName)
{
    const std::string file = "Data/Database/XML/StatDefaultSetData.xml";
    assets[file] = R"(<Sets><StatDefaultSet id="grunt">
        <Stat type="StatHP" baseValue="5"><StarOverrideSet><Override star="2" baseValue="7"/></StarOverrideSet></Stat>
      </StatDefaultSet></Sets>)";
    const StatCurves& curves = Item<StatDefaultSetDatabaseItem>().GetStatDefaultSet("grunt").at(StatType::StatHP);
    // Curves are indexed by star less one. The override for star 2 leaves index 0 at 5 and carries
    // on up to index 4, which reads 7.
    EXPECT_EQ(curves[0].GetValue(0), 5);
    EXPECT_EQ(curves[4].GetValue(0), 7);
    EXPECT_THROW(Item<StatDefaultSetDatabaseItem>().GetStatDefaultSet("brute"), Error);
}

TEST_F(StatList, ARepeatedDefaultSetFailsItsFile)
{
    assets["Data/Database/XML/StatDefaultSetData.xml"] =
        R"(<Sets><StatDefaultSet id="grunt"/><StatDefaultSet id="grunt"/></Sets>)";
    // The clash is found on loading, before any set is asked for by name.
    EXPECT_THROW(Item<StatDefaultSetDatabaseItem>(), Error);
}

} // namespace
} // namespace glimmets
