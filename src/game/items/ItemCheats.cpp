// The cheat menu's pages for gummies and materials.
#include "engine/core/Strings.h"
#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/data/Database.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/items/materials/Materials.h"

namespace glimmets
{

#if GLIMMETS_DEVELOPER
namespace
{
using Cheats::CheatItem;
using GummyData = GummiesDatabaseItem::GummyData;

// Hands the delegate over uncalled, so building a page does not need the contents of its folders.
std::shared_ptr<CheatItem> Folder(std::string name, CheatItem::ChildrenExtractorDelegate children)
{
    auto folder = std::make_shared<CheatItem>(std::move(name), true);
    folder->SetChildrenExtractor(std::move(children));
    return folder;
}

// Pressing the entry runs `add`, and its value is read from the inventory whenever the extractor
// runs, so the number follows what was added. Both group and id are captured by value because the
// entry outlives this call.
std::shared_ptr<CheatItem> Counter(std::string name, ItemGroup group, const std::string& id, std::function<void()> add)
{
    auto entry = std::make_shared<CheatItem>(std::move(name), true, std::move(add));
    entry->SetValueExtractor([group, id] { return std::to_string(group.Count(id)); });
    return entry;
}

std::shared_ptr<CheatItem> ClearAll(ItemGroup group)
{
    return std::make_shared<CheatItem>("Clear All", true, [group] {
        // Owned builds a separate list, so removing items does not disturb the loop. Taking the
        // full listed amount also meets Remove's demand that the player has enough.
        for (const auto& [id, amount] : group.Owned())
            group.Remove(id, "Cheat Menu", amount);
    });
}

// The filter must be in lower case, since the id alone is lowered before the two are compared. The
// match may lie anywhere in the id.
CheatItem::List MaterialCounters(ItemGroup group, const std::vector<std::string>& ids, std::string_view filter)
{
    CheatItem::List entries;
    for (const std::string& id : ids)
        if (Strings::Contains(Strings::ToLower(id), filter))
            entries.push_back(Counter(LocalizeUtils::GetString(id), group, id,
                                      [group, id] { group.Add(id, "Debug add material", 1); }));
    // Sorts by the translated name, so the order can change with the language and differ from that
    // of the ids.
    std::ranges::sort(entries, {}, &CheatItem::DisplayName);
    return entries;
}

CheatItem::List CheatXPPodsForType(const std::string& element)
{
    std::vector<GummyData> gummies;
    for (const auto& [id, gummy] : Database::Instance().GetItem<GummiesDatabaseItem>().Gummies)
        if (gummy.BonusElement == element)
            gummies.push_back(gummy);
    // The tuple compares the group first, then the experience, then the name. Within one group, a
    // gummy with 10 Xp comes before one with 50, whatever they are called.
    std::ranges::sort(gummies, {},
                      [](const GummyData& gummy) { return std::tuple(gummy.Group, gummy.Xp, gummy.LocalizedName()); });
    CheatItem::List entries;
    // The id is copied into the action because the sorted list is gone by the time the entry is
    // pressed.
    for (const GummyData& gummy : gummies)
        entries.push_back(Counter(gummy.LocalizedName(), ItemGroups::gummies, gummy.Id, [id = gummy.Id] {
            // One press gives five, as AddGummy is called once per unit. The heroes' actionables
            // are refreshed once afterwards, not five times.
            for (int unit = 0; unit < 5; ++unit)
                GummyManager::Instance().AddGummy(id, "Debug add gummies");
            GummiesDatabaseItem::RefreshHeroesActionables();
        }));
    return entries;
}

CheatItem::List CheatXPPods()
{
    // Gummies are removed through their manager, by the ids it lists, and not through ClearAll,
    // which works on inventory amounts. The refresh after the loop covers the whole removal.
    CheatItem::List entries{std::make_shared<CheatItem>("Clear All", true, [] {
        for (const std::string& id : GummyManager::Instance().gummies())
            GummyManager::Instance().RemoveGummy(id, "Debug command");
        GummiesDatabaseItem::RefreshHeroesActionables();
    })};
    for (const auto& name : ElementDatabaseItem::ElementStrings)
        entries.push_back(
            Folder(std::string(name), [element = std::string(name)] { return CheatXPPodsForType(element); }));
    entries.push_back(Folder("HEROES", [] { return CheatXPPodsForType(""); }));
    return entries;
}

CheatItem::List CheatGearMaterialsForGroup(std::string_view filter)
{
    return MaterialCounters(ItemGroups::materials,
                            Database::Instance().GetItem<MaterialDatabaseItem>().GetAllMaterials(), filter);
}

CheatItem::List CheatGearMaterials()
{
    CheatItem::List entries{ClearAll(ItemGroups::materials)};
    // The second string is the part of the id to look for, in lower case as MaterialCounters
    // needs. The folders may overlap: an id that contains both "slot1" and "gem" appears in both.
    // The lambdas keep bare pointers, which is enough because string literals live as long as the
    // program.
    for (const auto& [name, filter] : {std::pair{"Attacker", "stat_attacker"},
                                       {"Defender", "stat_defender"},
                                       {"Core", "stat_core"},
                                       {"Slot: [1]", "slot1"},
                                       {"Slot: [2]", "slot2"},
                                       {"Slot: [3]", "slot3"},
                                       {"Slot: [4]", "slot4"},
                                       {"Binds", "bind"},
                                       {"Gems", "gem"}})
        entries.push_back(Folder(name, [filter] { return CheatGearMaterialsForGroup(filter); }));
    return entries;
}

CheatItem::List CheatEvoMaterials()
{
    const auto ids = Database::Instance().GetItem<EvoMaterialDatabaseItem>().GetAllMaterials();
    CheatItem::List entries = MaterialCounters(ItemGroups::evoMaterials, ids, "");
    // Goes in after the sort, so that it stays on top instead of landing among the materials by
    // its name.
    entries.insert(entries.begin(), ClearAll(ItemGroups::evoMaterials));
    return entries;
}
} // namespace

// The page functions exist in developer builds alone, so their registrations have to stay inside
// the same condition.
CHEAT_FOLDER("Inventory/XP Pods", CheatXPPods);
CHEAT_FOLDER("Inventory/Gear Materials", CheatGearMaterials);
CHEAT_FOLDER("Inventory/Evo Materials", CheatEvoMaterials);
#endif

} // namespace glimmets
