#include "game/aiming/hud/AimDisplay.h"

#include "game/aiming/hud/EdgeAlertAnimController.h"
#include "game/aiming/hud/PowerMeters.h"
#include "game/aiming/hud/UIAimPivot.h"
#include "game/aiming/sights/UIAimControllerManager.h"

namespace glimmets
{

AimDisplay AimDisplay::Find()
{
    // TODO(wire): the pivot, power meter and edge alert of the first open ArenaHUDMenu; the manager of the ArenaMenu
    return {};
}

void AimDisplay::ShowHeroTurn(Actor&) const
{
    // TODO(wire): ArenaHUDMenu::ShowHeroTurn
}

void AimDisplay::InspectActor(Actor&) const
{
    // TODO(wire): ArenaHUDMenu::InspectActor
}

void AimDisplay::AnimateElementBonusAlert(Actor&) const
{
    // TODO(wire): UIElementWheel::AnimateElementBonusAlert of the ArenaHUDMenu
}

void AimDisplay::ShowEdgeAlert(bool touchIsOnEdge) const
{
    if (edgeAlert)
        edgeAlert->SetTouchIsOnEdge(touchIsOnEdge);
}

void AimDisplay::PlacePivot(Vector3 pixel) const
{
    if (aimPivot)
        aimPivot->SetPivotPosition(pixel);
}

void AimDisplay::ShowAnchor(Vector3 direction) const
{
    if (aimPivot)
        aimPivot->SetAnchorDirection(direction);
}

void AimDisplay::ShowPivotPower(float power) const
{
    if (aimPivot)
        aimPivot->SetPower(power);
}

void AimDisplay::ShowPowerMeter(float power) const
{
    if (powerMeter)
        powerMeter->SetPower(power);
}

void AimDisplay::ReleasePivot() const
{
    if (aimPivot)
        aimPivot->Release();
}

void AimDisplay::UpdateAimUI(const PredictedPath& path) const
{
    if (sights)
        sights->UpdateAimUI(path);
}

void AimDisplay::ResetAimUI() const
{
    if (sights)
        sights->ResetAimUI();
}

} // namespace glimmets
