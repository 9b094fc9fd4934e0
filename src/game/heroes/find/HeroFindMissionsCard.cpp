/*
 * Two kinds of button that start a mission, sharing one test for whether it is open and one way to
 * open it. The card is a grid cell: it looks its tile up by id, draws it, and on a click rebuilds
 * the menu stack as hub, map and mission. The battle button is handed its tile and opens the
 * mission without touching the screens below.
 */
#include "game/heroes/find/HeroFindMissionsCard.h"

#include "engine/widgets/text/Label.h"
#include "game/battle/BattleManager.h"
#include "game/foundation/EventManager.h"
#include "game/fx/audio/SoundManager.h"
#include "game/maps/data/BaseMapData.h"
#include "game/maps/data/BaseTileData.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/maps/data/Tiles.h"
#include "game/maps/menus/CampaignHexMapMenu.h"
#include "game/maps/menus/GuildsHexMapMenu.h"
#include "game/maps/menus/TowersHexMapMenu.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/social/screens/GuildScreens.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/hub/LandingPage.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(HeroFindMissionsCard, Component);
REGISTER_TYPE(HeroDetailViewBattleButton, Component);

namespace
{
/// The server takes a guild event's battles only from a member of a guild, so to anyone else they are closed.
bool IsOpen(const BaseTileData& mission)
{
    return mission.IsUnlocked() && (!mission.IsGuildBattle() || GuildScreens::Guilds().IsInGuild());
}

/// With the sound that says which it is.
bool AcceptClick(const BaseTileData& mission)
{
    IsOpen(mission) ? SoundManager::Instance().PlayClick() : SoundManager::Instance().PlayClickReject();
    return IsOpen(mission);
}

// Pushes the map that holds the mission if the tile is of type Tile, and does nothing otherwise.
// The caller can thus try the kinds of map in turn without a switch, and a new kind needs one more
// call there.
template <class Tile, class MapMenu>
void PushMapIfOf(const BaseTileData& mission)
{
    if (!dynamic_cast<const Tile*>(&mission))
        return;
    const auto context = std::make_shared<typename MapMenu::Context>();
    context->MapID = mission.Parent().Id();
    MenuManager::Instance().PushAsToken<MapMenu>(context, MenuManager::Options::UnloadActiveMenu);
}

void OpenMission(const std::shared_ptr<BaseTileData>& mission)
{
    // Only the campaign introduces its bosses.
    if (const auto campaignTile = std::dynamic_pointer_cast<CampaignTileData>(mission);
        campaignTile && mission->IsBoss())
        BattleManager::ShowBossBattleInfo(campaignTile);
    else
        BattleManager::ShowPvEBattleStart(mission);
}

} // namespace

void HeroFindMissionsCard::Describe(Type<HeroFindMissionsCard>& type)
{
    type.Field("missionName", &HeroFindMissionsCard::missionName);
    type.Field("mapName", &HeroFindMissionsCard::mapName);
    type.Field("costNumber", &HeroFindMissionsCard::costNumber);
    type.Field("lockIcon", &HeroFindMissionsCard::lockIcon);
    type.Field("button", &HeroFindMissionsCard::button);
    type.Method("OnStartMission", &HeroFindMissionsCard::OnStartMission);
}

void HeroFindMissionsCard::Show(const CellContext& context)
{
    missionData = BattleManager::Data()->GetTile(context.MissionID);
    const BaseTileData& mission = Require(missionData, "mission");
    missionName->SetText(mission.Title());
    mapName->SetText(mission.Parent().Title());
    // The lock and the button come from the same test, so a card never shows a lock beside an
    // enabled button when drawn.
    lockIcon->SetActive(!IsOpen(mission));
    button->SetIsEnabled(IsOpen(mission));
    costNumber->SetText(std::to_string(mission.GumptionCost()));
}

void HeroFindMissionsCard::OnStartMission()
{
    // The grey Go of a mission not yet open has buzzed by itself, and leads nowhere.
    if (!button->IsEnabled())
        return;
    // Popping the menus below may destroy this card and its missionData with it. The local pointer
    // keeps the tile alive until the mission is open, and no member may be used after the pop.
    const auto mission = missionData;
    // Tested again because the button shows the state at the time of drawing, and the player may
    // have left the guild since.
    if (!AcceptClick(*mission))
        return;
    EventManager::NotifyEvent("MissionSelectButton.Click");
    // The order builds the way back: first down to the hub, then the map, then the mission on top.
    // A tile that matches none of the three types opens right over the hub.
    MenuManager::Instance().PopUntil<LandingPage>(false, MenuManager::Options::DontShowTopMenu);
    PushMapIfOf<CampaignTileData, CampaignHexMapMenu>(*mission);
    PushMapIfOf<GuildsTileData, GuildsHexMapMenu>(*mission);
    PushMapIfOf<TowersTileData, TowersHexMapMenu>(*mission);
    OpenMission(mission);
}

void HeroDetailViewBattleButton::Describe(Type<HeroDetailViewBattleButton>& type)
{
    type.Field("mainLocation", &HeroDetailViewBattleButton::mainLocation);
    type.Field("secondaryLocation", &HeroDetailViewBattleButton::secondaryLocation);
    type.Method("OnSelect", &HeroDetailViewBattleButton::OnSelect);
}

void HeroDetailViewBattleButton::Show(std::shared_ptr<BaseTileData> mission)
{
    missionData = std::move(mission);
    // The tile must not be null, as it is read at once. A mission "Gate" on the map "Forest" gives
    // "Forest - Gate" here and "Gate" below.
    mainLocation->SetText(missionData->Parent().Title() + " - " + missionData->Title());
    secondaryLocation->SetText(missionData->Title());
}

void HeroDetailViewBattleButton::OnSelect()
{
    // There is no disabled state here as on the card, so a closed mission answers with the reject
    // sound and nothing opens.
    if (AcceptClick(*missionData))
        OpenMission(missionData);
}

} // namespace glimmets
