/*
 * Converts a single angle into a yaw and the lean that goes with it, and applies them to one or
 * two nodes. The battle switch is shared by all models but is read only when a turn is set.
 */
#include "game/actors/model/PivotPoint.h"

#include "game/foundation/MathUtil.h"

namespace glimmets
{
namespace
{

// 1 at 0 degrees, -1 at 180, and straight in between.
float Triangle(float angle)
{
    return 1 - std::abs(MathUtil::NormalizeAngle180(angle)) / 90;
}

} // namespace

REGISTER_TYPE(PivotPoint, Component);

void PivotPoint::Describe(Type<PivotPoint>& type)
{
    type.Field("tiltNode", &PivotPoint::tiltNode);
    type.Field("rotationNode", &PivotPoint::rotationNode);
}

Vector3 PivotPoint::AnglesFor(float angle)
{
    const float tiltAmount = *battleMode ? BATTLE_TILT : FRONTEND_TILT;
    const float yaw = MathUtil::NormalizeAngle360(angle);
    // In battle, 180 gives a pitch of -37.5 and no roll, 90 gives a roll of 37.5 and no pitch, and
    // 45 gives 18.75 of each.
    return {tiltAmount * Triangle(yaw), yaw, tiltAmount * Triangle(yaw - 90)};
}

void PivotPoint::SetRotation(float angle)
{
    const Vector3 angles = AnglesFor(angle);
    // A shared node must take all three angles at once, because the second of the two calls below
    // would wipe out the yaw.
    if (rotationNode == tiltNode)
        return rotationNode->SetLocalEulerAngles(angles);
    rotationNode->SetLocalEulerAngles({0, angles.y, 0});
    tiltNode->SetLocalEulerAngles(angles.WithY(0));
}

float PivotPoint::GetPivotRotation() const
{
    return rotationNode->EulerAngles().y;
}

Vector3 PivotPoint::GetPivotDirection() const
{
    return Quaternion::Euler(0, GetPivotRotation(), 0) * Vector3::forward;
}

} // namespace glimmets
