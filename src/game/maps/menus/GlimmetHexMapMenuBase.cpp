/*
 * Holds the mission logic that several world maps share: where the view starts, what a locked
 * mission or island says, and the popup that leads to battle. When a map is shown, its labels and
 * colour are set from the state of its tiles. A tap passes through OnTileSelected, which explains
 * a locked mission before the base menu handles the selection. The popup keeps the chosen tile
 * between Show and the attack button.
 */
#include "game/maps/menus/GlimmetHexMapMenuBase.h"

#include "engine/widgets/text/Label.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/audio/SoundManager.h"
#include "game/maps/data/BaseTileData.h"
#include "game/maps/data/WorldData.h"
#include "game/maps/view/WorldLandmass.h"
#include "game/ui/UIUtils.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{
namespace
{
constexpr auto mapLockedLoc = "MENU_LOCKED";

// What the player still has to do to open the tile, said of a mission or of its whole island as `kind` asks; empty
// when it is open.
std::string WhatOpens(const BaseTileData& tile, std::string_view kind)
{
    // The prerequisite is tested before the level, so a tile that fails both names the mission to
    // win and leaves the level for later.
    if (!tile.IsPreReqTileWon())
    {
        const std::shared_ptr<BaseTileData> before = tile.GetPreReqTile();
        // Compared by address: the two tiles share an island when they have the same parent
        // object. Otherwise the text also needs the other island's title, so kind "MISSION" leads
        // to "MAP_MISSION_OPENS_AFTER_ELSEWHERE".
        if (&before->Parent() == &tile.Parent())
            return LocalizeUtils::GetString(fmt::format("MAP_{}_OPENS_AFTER", kind), before->Title());
        return LocalizeUtils::GetString(fmt::format("MAP_{}_OPENS_AFTER_ELSEWHERE", kind), before->Title(),
                                        before->Parent().Title());
    }
    if (!tile.IsMinPlayerLevelMet())
        return LocalizeUtils::GetString(fmt::format("MAP_{}_OPENS_AT_LEVEL", kind), tile.Parent().MinLevel());
    return "";
}
} // namespace

REGISTER_TYPE(GlimmetHexMapMenuBase, HexMap::HexMapMenu);

void GlimmetHexMapMenuBase::ExecuteProgressFeedbacks(ProgressFeedback::Group group)
{
    ProgressFeedback::Queue::Instance().Dequeue(group);
}

REGISTER_TYPE(MissionHexMapMenu, GlimmetHexMapMenuBase);

void MissionHexMapMenu::Describe(Type<MissionHexMapMenu>& type)
{
    type.OptionalField("mapNameLabel", &MissionHexMapMenu::mapNameLabel);
    type.OptionalField("mapLockLabel", &MissionHexMapMenu::mapLockLabel);
}

Handle<HexMap::TileController> MissionHexMapMenu::GetInitialCenteredOnTile() const
{
    Handle<GlimmetHexMapTileControllerBase> lowest;
    for (const auto& controller : MapInstance().GetTileControllerEnumerator())
    {
        const auto tile = controller.As<GlimmetHexMapTileControllerBase>();
        if (tile->IsUnlocked() && !tile->NumStars().AtLeastOne())
            return tile;
        const int number = tile->LabelAsNumber();
        // A negative number marks a tile without a usable number. It may hold the place until a
        // numbered tile turns up: labels -1, 7, 3 make lowest go from -1 to 7 to 3. On a map
        // without tiles the result is null.
        if (!lowest || lowest->LabelAsNumber() < 0 || (number >= 0 && number < lowest->LabelAsNumber()))
            lowest = tile;
    }
    return lowest;
}

void MissionHexMapMenu::OnMapShown()
{
    const BaseMapData& map = dynamic_cast<WorldLandmass&>(MapInstance()).CurrentMap();
    // Remembered on the world, where the campaign menu looks when it has no current map of its
    // own.
    map.Parent().SetLastShownMap(currentMapID());
    const bool isOpen = std::ranges::any_of(MapInstance().GetTileControllerEnumerator(),
                                            [](const auto& tile) { return tile->IsUnlocked(); });
    if (mapNameLabel)
        mapNameLabel->SetText(isOpen ? map.Title() : LocalizeUtils::GetString(mapLockedLoc));
    if (mapLockLabel)
    {
        const std::string reason = WhatOpensIsland("ISLAND");
        // The label's object is switched off when there is no reason to show, so an open map has
        // no empty line under its name.
        mapLockLabel->GetObject().SetActive(!reason.empty());
        mapLockLabel->SetText(reason);
    }
    SetThemeColor(map.ThemeColor());
}

std::string MissionHexMapMenu::WhatOpensIsland(std::string_view kind) const
{
    const bool isOpen = std::ranges::any_of(MapInstance().GetTileControllerEnumerator(),
                                            [](const auto& tile) { return tile->IsUnlocked(); });
    // With no tile unlocked, the search for an open mission cannot end early and returns the
    // lowest numbered one. What that mission waits for is what the whole island waits for.
    const auto first = isOpen ? nullptr : GetInitialCenteredOnTile().As<GlimmetHexMapTileControllerBase>();
    return first ? WhatOpens(*first->MissionData(), kind) : "";
}

void MissionHexMapMenu::OnTileSelected(Handle<HexMap::TileController> tile)
{
    if (const auto mission = tile.As<GlimmetHexMapTileControllerBase>(); mission && !mission->IsSelectable())
    {
        // On an island that is locked as a whole, a mission that waits for another of the island waits for the
        // island first: naming that other mission would send the player to one that cannot be played either.
        const BaseTileData& data = *mission->MissionData();
        // The prerequisite is looked up only after it is known to be unwon. If mission 3 waits for
        // mission 2 on a locked island, the message gives what opens mission 1; once the island is
        // open, WhatOpensIsland is empty and mission 2 is named instead.
        const bool waitsHere = !data.IsPreReqTileWon() && &data.GetPreReqTile()->Parent() == &data.Parent();
        std::string reason = waitsHere ? WhatOpensIsland("MISSION_ISLAND") : "";
        if (reason.empty())
            reason = WhatOpens(data, "MISSION");
        if (!reason.empty())
            UIUtils::ShowMessage(data.Title(), reason);
    }
    // Also called for a locked mission: the base turns it into no selection, which clears the tile
    // that was selected before.
    HexMapMenu::OnTileSelected(tile);
}

REGISTER_TYPE(MissionTileActionsPopup, HexMap::TileActionsPopup);

void MissionTileActionsPopup::Describe(Type<MissionTileActionsPopup>& type)
{
    type.Field("tileName", &MissionTileActionsPopup::tileName);
    type.Method("OnAttackPressed", &MissionTileActionsPopup::OnAttackPressed);
    type.Method("OnClose", &MissionTileActionsPopup::OnClose);
}

void MissionTileActionsPopup::Init(Callback close)
{
    onClose = std::move(close);
    GetObject().SetActive(false);
}

void MissionTileActionsPopup::Show(const Handle<HexMap::TileController>& tile)
{
    // Set before the animation starts, so a popup that is sliding away has already let go of its
    // tile.
    selectedTile = AsOwnTile(tile);
    SetActiveAnimated(GetObject(), static_cast<bool>(selectedTile));
    if (selectedTile)
        tileName->SetText(selectedTile->MissionData()->Title());
}

void MissionTileActionsPopup::OnAttackPressed()
{
    // The button can still be hit while the popup slides away.
    if (!selectedTile)
        return;
    SoundManager::Instance().PlayClick();
    selectedTile->GoToBattle();
}

} // namespace glimmets
