// All that aiming shows on the battle's screens. Whatever belongs to a screen that is not open is passed over, so a
// battle can be aimed with no interface at all.
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace glimmets
{

class Actor;
class ArenaHUDMenu;
class EdgeAlertAnimController;
class PredictedPath;
class UIAimControllerManager;
class UIAimPivot;
class UIPivotPowerMeter;

class AimDisplay
{
public:
    // On the screens that are open now.
    static AimDisplay Find();

    void ShowHeroTurn(Actor& actor) const;
    void InspectActor(Actor& actor) const;
    void AnimateElementBonusAlert(Actor& actor) const;
    void ShowEdgeAlert(bool touchIsOnEdge) const;

    void PlacePivot(Vector3 pixel) const;
    void ShowAnchor(Vector3 direction) const;
    void ShowPivotPower(float power) const;
    void ShowPowerMeter(float power) const;
    void ReleasePivot() const;

    void UpdateAimUI(const PredictedPath& path) const;
    void ResetAimUI() const;
    // Says over the actor why letting go launched nothing.
    void ShowRefusedLanding(const Actor& actor) const;

private:
    Handle<ArenaHUDMenu> arenaHUD;
    Handle<UIAimPivot> aimPivot;
    Handle<UIPivotPowerMeter> powerMeter;
    Handle<EdgeAlertAnimController> edgeAlert;
    Handle<UIAimControllerManager> sights;
};

} // namespace glimmets
