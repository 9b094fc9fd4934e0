/*
 * Gathers the texts of each hero's levelled abilities and checks that none is empty or still holds
 * a raw key or an unfilled placeholder.
 */
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/foundation/LocalizeUtils.h"
#include "support/HeroKitTest.h"

namespace glimmets
{
namespace
{

using AbilityTextsTest = HeroKitTest;

std::vector<std::string> TextsOf(const ILeveledAbilityDataComponent& ability)
{
    std::vector texts{ability.AbilityDisplayName(), ability.GetAbilityDescription(),
                      ability.GetAbilityUpgradeDescription(1)};
    // Only triggered abilities have the two glamour lines, and they come as keys that must be
    // looked up first.
    if (const auto* triggered = dynamic_cast<const TriggeredAbilityAttributeSet*>(&ability.AbilityXml()))
        for (const std::string& key : {triggered->GlamourTopLineKey(), triggered->GlamourBottomLineKey()})
            texts.push_back(LocalizeUtils::GetString(key));
    return texts;
}

TEST_F(AbilityTextsTest, EveryHerosAbilitiesHaveAllTheirTextsFilledIn)
{
    int abilities = 0;
    for (const std::string& tag :
         Database::Instance().GetItem<ActorsDatabaseItem>().GetAllActorTagsForCategory(ActorCategory::Hero))
    {
        const auto& inventory =
            SpawnHero(tag, {}, 1, ActorFilterType::UIData)->Data().Get<AbilityInventoryDataComponent>();
        for (const auto& each : inventory.AbilityDataList())
            if (const auto ability = each.As<ILeveledAbilityDataComponent>())
            {
                ++abilities;
                // An underscore betrays a key that was not translated, a brace a value that was
                // not filled in: "Deals {0} damage" would fail.
                for (const std::string& text : TextsOf(*ability))
                    EXPECT_TRUE(!text.empty() && text.find_first_of("_{") == std::string::npos)
                        << ability->AbilityXml().id << ": " << text;
            }
    }
    // Guards against a loop that passes because it found too little. It has to change whenever a
    // hero gains or loses a levelled ability.
    EXPECT_EQ(abilities, 101);
}

} // namespace
} // namespace glimmets
