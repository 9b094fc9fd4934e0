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

void PivotPoint::SetRotation(float angle)
{
    const float tiltAmount = *battleMode ? BATTLE_TILT : FRONTEND_TILT;
    const float yaw = MathUtil::NormalizeAngle360(angle);
    const Vector3 tilt{tiltAmount * Triangle(yaw), 0, tiltAmount * Triangle(yaw - 90)};
    if (rotationNode == tiltNode)
        return rotationNode->SetLocalEulerAngles(tilt.WithY(yaw));
    rotationNode->SetLocalEulerAngles({0, yaw, 0});
    tiltNode->SetLocalEulerAngles(tilt);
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
