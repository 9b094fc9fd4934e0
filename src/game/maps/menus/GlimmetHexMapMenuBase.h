// What the map screens of the game's worlds have in common.
#pragma once

#include "game/maps/ProgressFeedback.h"
#include "game/maps/menus/HexMapMenu.h"
#include "game/maps/view/GlimmetHexMapTileControllerBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class GlimmetHexMapMenuBase : public HexMap::HexMapMenu
{
protected:
    // Takes the group's entries off the queue; the map already shows what they report.
    static void ExecuteProgressFeedbacks(ProgressFeedback::Group group);
};

// A map of numbered missions, as in the campaign and the towers.
class MissionHexMapMenu : public GlimmetHexMapMenuBase
{
public:
    static void Describe(Type<MissionHexMapMenu>& type);

protected:
    // The first open mission without a star, or else the one with the lowest number.
    Handle<HexMap::TileController> GetInitialCenteredOnTile() const override;
    void OnMapShown() override;
    // A locked mission cannot be selected; the tap says what opens it instead.
    void OnTileSelected(Handle<HexMap::TileController> tile) override;

private:
    // What opens the island when none of its missions is open yet, worded as `kind` asks; empty once one is open.
    std::string WhatOpensIsland(std::string_view kind) const;

    Handle<Label> mapNameLabel;
    // Under the name of a map with nothing open yet: what opens its first mission.
    Handle<Label> mapLockLabel;
};

// Names the selected mission, and leads to its battle.
class MissionTileActionsPopup : public HexMap::TileActionsPopup
{
public:
    static void Describe(Type<MissionTileActionsPopup>& type);

    void Init(Callback close) override;
    void Show(const Handle<HexMap::TileController>& tile) override;
    void OnAttackPressed();
    void OnClose() { onClose(); }

protected:
    // Null for a tile of another world.
    virtual Handle<GlimmetHexMapTileControllerBase> AsOwnTile(const Handle<HexMap::TileController>& tile) const = 0;

private:
    Handle<Label> tileName;
    Callback onClose;
    Handle<GlimmetHexMapTileControllerBase> selectedTile;
};

} // namespace glimmets
