/*
 * Opens the map of the current tower, whose id is fetched anew at each preparation, and aborts
 * when there is none.
 */
#include "game/maps/menus/TowersHexMapMenu.h"

#include "game/maps/data/TowersMapData.h"

namespace glimmets
{

REGISTER_TYPE(TowersHexMap, WorldLandmass);
REGISTER_TYPE(TowersHexMapTileActionsPopup, MissionTileActionsPopup);
REGISTER_MENU(TowersHexMapMenu, MissionHexMapMenu, "UI/Maps/TowersMap");

Routine TowersHexMapMenu::OnPrepare(MenuContext contextData, Callback doAbort)
{
    const std::optional<std::string> current = TowersMapData::GetCurrentId();
    if (!current)
    {
        UnrequestLoadBackground();
        co_return doAbort();
    }
    // GetStartingMapID answers with this member, so it is set before the base prepares.
    openTower = *current;
    co_await MissionHexMapMenu::OnPrepare(contextData, doAbort);
}

void TowersHexMapMenu::Show(const MenuContext&)
{
    ExecuteProgressFeedbacks(ProgressFeedback::Group::HexTower);
}

} // namespace glimmets
