// Lets the player drag a point over the floor, as if aiming a jump. A later drag carries on from the earlier aim.
#pragma once

#include "game/aiming/hud/AimDisplay.h"
#include "game/aiming/launch/DragAim.h"
#include "game/aiming/path/PredictedPath.h"

namespace glimmets
{

class UIAbilityTargetLocator : public Component
{
public:
    // The callback is for each release at a valid place. The second tap of a double tap on what led here is not one:
    // it was aimed at that, and lands here only because this came up in its place.
    void Initialize(Callback callback, const Handle<Actor>& abilityUser);
    // A finger that is down already starts a drag at once.
    void Resume(Callback callback);
    void Shutdown();

    Vector3 Location() const { return location; }
    bool IsLocationValid() const { return isLocationValid; }

private:
    void Awake() override { display = AimDisplay::Find(); }
    void Update() override;
    void OnDestroy() override { Shutdown(); }

    void Listen(Callback callback);
    void OnPress(bool isDown);
    void AimQuickDrag();
    void AimFrom(Vector3 position);
    void Aim();

    AimDisplay display;
    Handle<Actor> actor;
    Vector3 location;
    bool isLocationValid = false;
    std::optional<PredictedPath> aimedPath;
    bool isMoving = false;
    Vector3 pivotPosition;
    Vector3 aimVector;
    Vector3 previousAimVector;
    InputDelay inputDelay;
    // The place that the aim last followed, during a drag.
    std::optional<Vector3> lastAimedPosition;
    Callback onValidLocationRelease;
    // The press of the tap that led here, and whether the finger now down is that tap's second.
    std::optional<std::pair<double, Vector2>> leadingPress;
    bool isSecondTap = false;
};

} // namespace glimmets
