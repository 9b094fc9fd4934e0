/*
 * Feeds small element tables to the database item as XML text and checks which factors it keeps,
 * how it rates one element against another, and which tables it refuses to load. The text has to
 * be in place before Item is called, since that call reads it.
 */
#include "game/actors/combat/ElementDatabaseItem.h"
#include "support/DataTest.h"

namespace glimmets
{
namespace
{

constexpr const char* elementFile = "Data/Database/XML/ElementData.xml";

using ElementTable = DataTest;

TEST_F(ElementTable, KeepsOnlyFactorsThatCountAndSkipsDarkInTheBonusTable)
{
    // Element names come out in lower case, and notes, which has no description, is not taken for
    // an element.
    assets[elementFile] = R"(<Elements>
        <Fire description="FIRE"><earth offensive="1.5" defensive="1.2"/><water offensive="1" defensive="0.8"/>
          <tech offensive="2"/></Fire>
        <earth description="EARTH"><fire offensive="0.75" defensive="0.8"/><dark offensive="1.5" defensive="1"/></earth>
        <dark description="DARK"><earth offensive="3" defensive="1"/></dark>
        <notes/>
      </Elements>)";
    const auto& table = Item<ElementDatabaseItem>();
    EXPECT_EQ(table.GetAllElements(), (std::vector<std::string>{"fire", "earth", "dark"}));
    const Element& fire = *table.GetElement("fire");
    EXPECT_FALSE(fire.HasOffensiveMultiplierOnElement("water"));
    EXPECT_TRUE(fire.HasDefensiveMultiplierOnElement("water"));
    EXPECT_FALSE(fire.HasOffensiveMultiplierOnElement("tech"));
    // Each side adds its offensive and defensive factors against the other: 1.5 + 1.2 = 2.7 for
    // fire, 0.75 + 0.8 = 1.55 for earth.
    EXPECT_NEAR(fire.GetRatingVersusElement(*table.GetElement("earth")), 2.7f / 1.55f, 1e-5);
    // Fire has the better of earth and earth of dark; dark's own advantage is left out.
    EXPECT_EQ(table.GetBonusElement("earth"), "fire");
    EXPECT_EQ(table.GetBonusElement("dark"), "earth");
    // Earth's 0.75 against fire is no advantage, so no element can be named.
    EXPECT_THROW(table.GetBonusElement("fire"), Error);
}

TEST_F(ElementTable, RefusesRepeatsAndClashingAdvantages)
{
    // In turn: an element given twice, an opponent given twice, two elements with an advantage
    // over earth, where only one can be its bonus element, and elements with no factors at all.
    for (const std::string& bad : std::vector<std::string>{
             R"(<fire description="A"/><fire description="B"/>)",
             R"(<fire description="A"><earth offensive="2" defensive="1"/><earth offensive="3" defensive="1"/></fire>)",
             R"(<fire description="A"><earth offensive="2" defensive="1"/></fire>
                <water description="B"><earth offensive="2" defensive="1"/></water>)",
             R"(<fire description="A"/><water description="B"/>)"})
    {
        assets[elementFile] = "<Elements>" + bad + "</Elements>";
        EXPECT_THROW(Item<ElementDatabaseItem>(), Error) << bad;
    }
}

} // namespace
} // namespace glimmets
