/*
 * Passes what aiming has to show on to the open screens. Find collects handles to the arena menu's
 * sights and to the HUD with its pivot, meter and edge alert, and the other methods forward to one
 * of these. A handle that was not found stays empty and its calls do nothing, so callers need no
 * checks of their own. The handles are not looked up again, so a screen opened later needs a new
 * Find.
 */
#include "game/aiming/hud/AimDisplay.h"

#include "game/aiming/hud/EdgeAlertAnimController.h"
#include "game/aiming/hud/PowerMeters.h"
#include "game/aiming/hud/UIAimPivot.h"
#include "game/aiming/sights/UIAimControllerManager.h"
#include "game/battle/hud/ArenaHUDMenu.h"
#include "game/battle/hud/ArenaMenu.h"
#include "game/battle/hud/UIElementWheel.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/texts/FlyawayManager.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

AimDisplay AimDisplay::Find()
{
    AimDisplay display;
    if (const Handle<ArenaMenu> arenaMenu = ArenaMenu::Find())
        display.sights = arenaMenu->AimUIManager();
    // Exists is asked first, so that Instance is not called when there is no menu manager.
    if (const auto hud = MenuManager::Exists() ? MenuManager::Instance().GetFirst<ArenaHUDMenu>() : nullptr)
    {
        display.arenaHUD = hud;
        display.aimPivot = hud->AimPivot();
        display.powerMeter = hud->PivotPowerMeter();
        display.edgeAlert = hud->EdgeAlert();
    }
    return display;
}

void AimDisplay::ShowHeroTurn(Actor& actor) const
{
    if (arenaHUD)
        arenaHUD->ShowHeroTurn(actor);
}

void AimDisplay::InspectActor(Actor& actor) const
{
    if (arenaHUD)
        arenaHUD->InspectActor(actor);
}

void AimDisplay::AnimateElementBonusAlert(Actor& actor) const
{
    if (arenaHUD)
        arenaHUD->ElementWheel().AnimateElementBonusAlert(actor);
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

// The pivot only tells zero power from the rest, while ShowPowerMeter fills the arcs by the
// amount. A change of power has to go to both.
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

void AimDisplay::ShowRefusedLanding(const Actor& actor) const
{
    // Needs no handle from Find, so it does not depend on the HUD having been found.
    FlyawayManager::ShowOnHitEffectFlyaway(LocalizeUtils::GetString("AIM_NO_ROOM_TO_LAND"), actor);
}

} // namespace glimmets
