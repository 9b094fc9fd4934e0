// Carries the map's camera: it follows a drag, glides on after it, centres on tiles, and reports a tap on one.
#pragma once

#include "engine/render/Camera.h"
#include "engine/widgets/touch/TouchReceiver.h"
#include "game/maps/view/TileController.h"

namespace glimmets::HexMap
{

class LandmassDragger : public Component, public TouchReceiver
{
public:
    static void Describe(Type<LandmassDragger>& type);

    Vector3 CameraPosition() const { return target->Position(); }
    const Handle<Camera>& GetCamera() const { return mapCamera; }

    // The extent of the tiles' centres, in x and z.
    void SetBaseBoundaries(const Rect& rect);
    // Stays within the bounds, and at its height.
    void SetPosition(Vector3 newPos);
    void CenterOnTile(const TileController& tile, bool animated);
    void ResetMomentum();
    // Whether the last press has had no drag step.
    bool IsTouchAClick() const;
    static Handle<TileController> GetTouchedTile(const Camera& camera);

    void OnPress(bool justPressed) override;
    void OnDrag(Vector2 delta) override;

    // With null for a tap beside the tiles.
    Event<Handle<TileController>> OnTileSelected;
    Event<> OnTouchStarted;
    Event<> OnMapDragged;
    Event<Vector3> OnPositionChanged;

private:
    void Awake() override;
    void LateUpdate() override;

    bool IsActive() const { return IsActiveAndEnabled() && target; }
    void BeginPress();
    void CheckForTileSelection();
    void Glide();
    void Coast();
    void ReportMove();

    Handle<Transform> target;
    Handle<Camera> mapCamera;
    Vector3 scale = Vector3::one;
    // The share of each drag step that becomes momentum, in percent.
    float momentumAmount = 35;
    Vector2 tileCenteringOffset;

    Plane plane;
    std::optional<Vector3> lastPos;
    std::optional<Vector3> dragStartPos;
    std::optional<Vector3> animatedScrollTo;
    bool pressed = false;
    // The press of the last tap that chose, in real seconds, and where it went down.
    std::optional<std::pair<double, Vector2>> choosingPress;
    Vector3 momentum;
    int touchID = 0;
    bool started = false;
    Rect boundaries;
    Vector3 lastUpdatePosition;
};

} // namespace glimmets::HexMap
