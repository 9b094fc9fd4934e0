// What is seen of the two special tiles of a guild event.
#pragma once

#include "game/foundation/TimerUpdater.h"
#include "game/maps/view/TileModel.h"
#include "game/ui/displays/Meters.h"

namespace engine
{
class Animator;
} // namespace engine

namespace glimmets
{

class DecoratorSetter;
class GuildEvent;
class GuildsHexMapTileController;
class IconSetter;
class TileStarsSetter;
class UIColorWidgetCollection;

// A tile that the event locks and unlocks while it is on show.
class GuildTileModel : public HexMap::TileModel
{
public:
    static void Describe(Type<GuildTileModel>& type);

protected:
    Handle<GuildsHexMapTileController> Tile() const;
    void ShowLockState();

private:
    Handle<UIColorWidgetCollection> lockStateColorizer;
    Handle<Material> lockedMaterialOverride;
};

class UIBossMobHealthMeter : public UIElementMeter
{
};

// The boss with its health during an encounter, and between two the time until it is back.
class BossMobTileModel : public GuildTileModel
{
public:
    static void Describe(Type<BossMobTileModel>& type);

    void Redraw() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateTimer(); }

    void UpdateState();
    void SetupTimer();
    void UpdateTimer();
    void SetLabel(const Handle<Label>& label, const std::string& text) const;

    Handle<UIElementMeter> bossMobHealthPrefab;
    Handle<DecoratorSetter> decoratorSetter;
    Handle<Label> timerLabel;
    Handle<Label> upcomingLabel;
    Handle<Label> upcomingTimerLabel;
    Vector3 offset{0, 2.18f, 0};
    Handle<UIElementMeter> healthMeter;
    std::optional<TimerUpdater> timerUpdater;
    Handle<Label> selectedTimerLabel;
};

// The keys that a closed node asks for, or the time for which it is still open.
class SocialTileModel : public GuildTileModel
{
public:
    static void Describe(Type<SocialTileModel>& type);

    void Redraw() override;

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void ShowCost(const GuildEvent& event, int keysRequired);
    void SetLabel(const Handle<Label>& label, const std::string& text) const;
    void SetKinetryState(bool locked, bool sufficient) const;

    Handle<Label> costLabel;
    Handle<Label> unlockReadyLabel;
    Handle<Label> timerLabel;
    Handle<Animator> mainKinetry;
    Handle<IconSetter> currencyIcon;
    Handle<TileStarsSetter> starsSetter;
    std::optional<TimerUpdater> timer;
};

} // namespace glimmets
