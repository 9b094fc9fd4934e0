/*
 * Chooses which campaign map opens first and lets the player page through the maps in a ring. The
 * arrow handlers go through TurnMap to ShowMapAsync, which runs the base menu's ShowMap routine as
 * a condition of the load screen.
 */
#include "game/maps/menus/CampaignHexMapMenu.h"

#include "game/battle/BattleManager.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/ui/menus/GlobalLoadScreen.h"

namespace glimmets
{
namespace
{

const BaseWorldData& Campaign()
{
    return BattleManager::Data()->World(EWorldType::Campaign);
}

} // namespace

REGISTER_TYPE(CampaignHexMap, WorldLandmass);
REGISTER_TYPE(CampaignHexMapTileActionsPopup, MissionTileActionsPopup);
REGISTER_MENU(CampaignHexMapMenu, MissionHexMapMenu, "UI/Maps/CampaignMap");

void CampaignHexMapMenu::Describe(Type<CampaignHexMapMenu>& type)
{
    type.Method("OnPreviousMapButton", &CampaignHexMapMenu::OnPreviousMapButton);
    type.Method("OnNextMapButton", &CampaignHexMapMenu::OnNextMapButton);
}

void CampaignHexMapMenu::Show(const MenuContext&)
{
    ExecuteProgressFeedbacks(ProgressFeedback::Group::HexCampaign);
}

// The first source that yields a map wins: the map already in the context, the last one shown, the
// highest playable one, and finally the last map of the campaign.
std::string CampaignHexMapMenu::GetStartingMapID() const
{
    if (Campaign().FindMap(currentMapID()))
        return currentMapID();
    if (!Campaign().LastShownMap().empty())
        return Campaign().LastShownMap();
    if (const auto playable = BattleManager::Data()->GetHighestPlayableCampaign())
        return *playable;
    return Campaign().Maps().GetValueAtIndex(Campaign().Maps().Count() - 1)->Id();
}

void CampaignHexMapMenu::TurnMap(int step)
{
    const auto& maps = Campaign().Maps().GetValueEnumerator();
    const auto current = std::ranges::find(maps, currentMapID(), &BaseMapData::Id);
    const auto count = std::ssize(maps);
    // Adding count keeps the index from going negative: with 5 maps, a step of -1 from index 0
    // gives (0 - 1 + 5) % 5 = 4.
    if (count > 1 && current != maps.end())
        ShowMapAsync(maps[(current - maps.begin() + step + count) % count]->Id());
}

void CampaignHexMapMenu::ShowMapAsync(const std::string& mapID)
{
    // As a condition, the work is dropped with the menu.
    const auto showing = std::make_shared<Routine>(ShowMap(mapID));
    // Each poll advances the routine by one step, and the condition holds once Step reports that
    // nothing is left. The shared pointer keeps copies of the callback on the same routine.
    GlobalLoadScreen::ExecuteWhenConditionReached({this, [showing] { return !showing->Step(); }}, {});
}

} // namespace glimmets
