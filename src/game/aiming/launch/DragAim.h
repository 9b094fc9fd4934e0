// Turns a dragging finger into a heading and a share of full power. Places are in fractions of the screen's width,
// and the shot goes the opposite way to the drag.
#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "game/aiming/path/Line2.h"

#include <deque>

namespace glimmets
{

// Holds a finger's places back for two frames, so that the wobble of lifting it does not move the aim.
class InputDelay
{
public:
    static constexpr size_t INPUT_FRAME_BUFFER = 3;

    // The place to steer by; nothing during the first frames of a drag.
    std::optional<Vector3> Pass(Vector3 position);
    void Clear() { inputPositionQueue.clear(); }

private:
    std::deque<Vector3> inputPositionQueue;
};

class DragAim
{
public:
    // A lifted finger, whose place is NaN, counts as on the edge.
    static bool IsNormalizedInputOnScreenEdge(float x, float y);
    // What a drag of that length is worth. A roller's share may exceed 1.
    static float PowerShare(float aimMagnitude, bool isJumper);

    void SetPivot(Vector3 position) { pivotPosition = position; }

    // Both answer the length of the drag, or nothing while a release would cancel the shot.
    // Aims straight away from the finger.
    std::optional<float> AimPivot(Vector3 currentInputPosition);
    // The first pull fixes a line; leaving it sideways then turns the aim by a bounded angle.
    std::optional<float> AimAnchored(Vector3 currentInputPosition);

    bool AnchorIsActive() const { return anchor.has_value(); }
    Vector3 AnchorDirection() const { return pivotPosition - Require(anchor, "anchor").anchorPoint; }
    void DeactivateAimAnchor() { anchor.reset(); }

    // A yaw in degrees.
    float AimRotation() const { return aimRotation; }
    void SetAimRotation(float yaw) { aimRotation = yaw; }

private:
    struct Anchor
    {
        Vector3 anchorPoint;
        Line2 anchorLine;
    };

    Vector3 pivotPosition;
    std::optional<Anchor> anchor;
    float aimRotation = 0;
};

// The heading on the floor of a direction on the screen.
float YawOfScreenVector(Vector3 vector);

} // namespace glimmets
