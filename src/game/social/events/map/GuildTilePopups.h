// What the guild event's map offers for the tiles that are not plain missions.
#pragma once

#include "game/maps/menus/HexMapMenu.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class GuildsHexMapTileController;

// Closing it also lets go of the tile.
class GuildTilePopup : public HexMap::TileActionsPopup
{
public:
    static void Describe(Type<GuildTilePopup>& type);

    void Init(Callback close) override;
    void OnClose();

private:
    Callback onClose;
};

// Tells of the boss, which is worn down by the points that the guild scores on the other tiles.
class BossMobPopup : public GuildTilePopup
{
public:
    static void Describe(Type<BossMobPopup>& type);

    void Show(const Handle<HexMap::TileController>& tile) override;

private:
    void Redraw() const;
    void UpdateEncounterTimerText();

    Handle<UIColorWidgetCollection> colorizer;
    Handle<Label> eventHeader;
    Handle<Label> eventTitle;
    Handle<Label> eventTimer;
    Handle<Label> informativeText;
    Handle<Label> rewardText;
};

// Offers to open a closed social node with the player's keys.
class SocialNodePopup : public GuildTilePopup
{
public:
    static void Describe(Type<SocialNodePopup>& type);

    void Show(const Handle<HexMap::TileController>& tile) override;
    void OnLaunchSocialNode();
    /// For developers: the keys that the node asks for.
    void DebugAddKeys();

private:
    void FillTexts() const;

    Handle<Label> collectionInfo;
    Handle<SceneObject> launchButtonObject;
    Handle<Label> currencyCost;
    Handle<GuildsHexMapTileController> controller;
    int requiredEventKeys = 0;
};

} // namespace glimmets
