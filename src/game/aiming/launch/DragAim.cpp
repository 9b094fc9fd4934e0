/*
 * Computes heading and power from the finger's place relative to the pivot. InputDelay can first
 * hold the places back; AimPivot or AimAnchored then sets the heading and returns the drag's
 * length, which PowerShare turns into a share of power. SetPivot has to come before either aim.
 * The anchor outlasts a cancelled pull and stays until DeactivateAimAnchor.
 */
#include "game/aiming/launch/DragAim.h"

#include "engine/render/Screen.h"
#include "game/aiming/launch/DynamicTuningHelper.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"
#include "game/foundation/MathUtil.h"

namespace glimmets
{

namespace
{

constexpr float minBottomEdgePercent = 0.03f;

const GlimmetCombatSettings::InputTuning& Tuning()
{
    return Database::Instance().GetItem<GlimmetCombatSettings>().inputTuning;
}

} // namespace

float YawOfScreenVector(Vector3 vector)
{
    // Up on the screen becomes forward on the floor: y moves into z.
    return Vector3{vector.x, 0, vector.y}.Yaw();
}

std::optional<Vector3> InputDelay::Pass(Vector3 position)
{
    inputPositionQueue.push_back(position);
    // Calls one and two give nothing, the third gives the first place, the fourth the second. Two
    // places remain queued between calls.
    if (inputPositionQueue.size() < INPUT_FRAME_BUFFER)
        return std::nullopt;
    const Vector3 oldest = inputPositionQueue.front();
    inputPositionQueue.pop_front();
    return oldest;
}

bool DragAim::IsNormalizedInputOnScreenEdge(float x, float y)
{
    const float side = Tuning().screenWidthEdgePercent;
    const float top = Tuning().screenHeightEdgePercent;
    // y is a fraction of the width, so it is rescaled to one of the height: on a 1000 by 2000
    // screen, 1.9 becomes 0.95.
    const float height = y * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // Written as a negated "inside" test because comparisons with NaN are false, which makes a
    // lifted finger count as on the edge.
    return !(x >= side && x <= 1 - side && height >= std::max(top, minBottomEdgePercent) && height <= 1 - top);
}

float DragAim::PowerShare(float aimMagnitude, bool isJumper)
{
    const auto& tuning = Tuning();
    const float pull = aimMagnitude - tuning.pullbackThreshold;
    if (isJumper)
        return Math::Clamp01(pull / tuning.maxAoeDragDistance);
    // The starting distance gives a drag that just passes the threshold a head start on the curve.
    // Only the curve's input is clamped, not its result.
    return tuning.powerSensitivityRampFunction.GetValue(
        Math::Clamp01((pull + tuning.startingDistance) / tuning.maxDragDistance));
}

std::optional<float> DragAim::AimPivot(Vector3 currentInputPosition)
{
    const Vector3 pullBack = pivotPosition - currentInputPosition;
    // Too short a pull leaves aimRotation as it was.
    if (pullBack.Magnitude() < Tuning().pullbackThreshold)
        return std::nullopt;
    aimRotation = YawOfScreenVector(pullBack);
    return pullBack.Magnitude();
}

std::optional<float> DragAim::AimAnchored(Vector3 currentInputPosition)
{
    const Vector3 finger = currentInputPosition;
    const float length = Vector3::Distance(pivotPosition, finger);
    if (length < Tuning().pullbackThreshold)
        return std::nullopt;

    const DynamicTuningHelper& dynamicTuning = DynamicTuningHelper::Instance();
    // The first pull past the threshold becomes the anchor. Later ones are measured against it:
    // with an allowed angle of 120, a finger more than 60 degrees to either side cancels.
    if (!anchor)
        anchor = Anchor{finger, Line2(pivotPosition.x, pivotPosition.y, finger.x, finger.y)};
    else if (std::abs(MathUtil::AngleBetweenVectors(-AnchorDirection(), finger - pivotPosition, Vector3::forward)) >
             dynamicTuning.AllowedAimingAngle / 2)
        return std::nullopt;

    const float side = Math::Sign(Vector3::Cross(AnchorDirection(), finger - anchor->anchorPoint).z);
    const float offLine = anchor->anchorLine.DistanceOfPointFromLine(finger.x, finger.y);
    // Distance from the line sets the size of the turn, capped by the tuning, and the cross
    // product its side. A capped turn of 20 on the negative side of a line heading 90 gives 70.
    const float turn = std::min(dynamicTuning.AimingSensitivity.GetValue(offLine), Tuning().maxAimingAngle);
    aimRotation = side * turn + YawOfScreenVector(AnchorDirection());
    return length;
}

} // namespace glimmets
