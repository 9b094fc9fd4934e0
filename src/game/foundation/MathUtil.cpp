/*
 * Stateless helpers for ranges, vectors and angles, and for carrying positions from one camera to
 * another. Conversions between two given cameras go through viewport coordinates, which are
 * relative to each camera's own view. The world and interface cameras are looked up by name on
 * each call, so no camera is held here. Functions ending in _XZ ignore height.
 */
#include "game/foundation/MathUtil.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/ui/cameras/CameraManager.h"

namespace glimmets::MathUtil
{
namespace
{
constexpr auto WorldCameraName = CameraTypes::EnvironmentBackground;
constexpr auto InterfaceCameraName = CameraTypes::BaseUI;

const Camera* FindCamera(std::string_view name)
{
    // The manager's existence is tested first, so a call without one gives null.
    return CameraManager::Exists() ? CameraManager::Instance().GetCameraByType(std::string(name)).Get() : nullptr;
}

const Camera& GetCamera(const char* name)
{
    return Require(FindCamera(name), name);
}
} // namespace

bool IsValidVector3(Vector3 vec)
{
    return !std::isnan(vec.x) && !std::isnan(vec.y) && !std::isnan(vec.z);
}

Vector3 SCREEN_CENTER()
{
    return Vector3::FromXY(Screen::Size() * 0.5f);
}

float LerpBetween(float outputFrom, float outputTo, float inFrom, float inTo, float input)
{
    // InverseLerp does the clamping, so the unclamped step cannot leave the output range. Mapping
    // 0..10 to 100..200, input 5 gives 150 and input 20 gives 200.
    return Math::LerpUnclamped(outputFrom, outputTo, Math::InverseLerp(inFrom, inTo, input));
}

int ClipToSignificantValue(int value)
{
    // 37 becomes 35 and 128 becomes 120. Values below 11, negative ones included, stay as they
    // are.
    return value < 11 ? value : value - value % (value < 100 ? 5 : 10);
}

float TruncateFloat(float value, int decimalPlaces)
{
    // A value of 3.149 with 2 places becomes 314.9, then 314, then 3.14. Negative values are cut
    // towards zero, and a negative number of places counts as 0.
    const auto factor = static_cast<float>(std::pow(10, std::max(decimalPlaces, 0)));
    return std::trunc(value * factor) / factor;
}

Vector3 ScreenToWorld(Vector3 scrPos, const Camera& camera, Vector3 planeOffset)
{
    const Ray ray = RayFromScreenPos(scrPos, camera);
    const std::optional<float> distance = Plane{Vector3::up, planeOffset}.Raycast(ray);
    return distance ? ray.GetPoint(*distance) : Vector3::zero;
}

Ray RayFromScreenPos(Vector3 screenPos, const Camera& camera)
{
    return camera.ScreenPointToRay(screenPos);
}

Vector3 ConvertWorldPositionBetweenCameras(Vector3 worldPos, const Camera& srcCam, const Camera& dstCam)
{
    return dstCam.ViewportToWorldPoint(srcCam.WorldToViewportPoint(worldPos));
}

Vector3 ConvertScreenPositionBetweenCameras(Vector3 screenPos, const Camera& screenCam, const Camera& dstCam)
{
    return dstCam.ViewportToScreenPoint(screenCam.ScreenToViewportPoint(screenPos));
}

Vector3 WorldToHudPos(Vector3 worldPos, const Camera* gameCamera)
{
    // A camera passed in takes precedence over the named one. Only a missing world camera gives
    // zero; the interface camera is required.
    const Camera* camera = gameCamera ? gameCamera : FindCamera(WorldCameraName);
    if (!camera)
        return Vector3::zero;
    return ConvertWorldPositionBetweenCameras(worldPos, *camera, GetCamera(InterfaceCameraName)).WithZ(0);
}

Vector3 HudToWorldPos(Vector3 hudPos)
{
    return GetCamera(WorldCameraName).ScreenToWorldPoint(GetCamera(InterfaceCameraName).ViewportToWorldPoint(hudPos));
}

float Distance(float x1, float y1, float x2, float y2)
{
    return std::sqrt(DistanceSq(x1, y1, x2, y2));
}

float DistanceSq(float x1, float y1, float x2, float y2)
{
    return Vector2{x1 - x2, y1 - y2}.SqrMagnitude();
}

float DistanceSq(Vector3 p1, Vector3 p2)
{
    return (p1 - p2).SqrMagnitude();
}

float Distance_XZ(Vector3 p1, Vector3 p2)
{
    return Magnitude_XZ(p1 - p2);
}

float DistanceSq_XZ(Vector3 pos1, Vector3 pos2)
{
    return MagnitudeSq_XZ(pos1 - pos2);
}

float Magnitude_XZ(Vector3 vec)
{
    return vec.XZ().Magnitude();
}

float MagnitudeSq_XZ(Vector3 vec)
{
    return vec.XZ().SqrMagnitude();
}

Vector3 Vector3_AtY(Vector3 vec, float y)
{
    return vec.WithY(y);
}

Vector3 RotatedVector(Vector3 src, float angle, Vector3 axis)
{
    return Quaternion::AngleAxis(angle, axis) * src;
}

Vector3 NormalizeToLength(Vector3 vec, float length)
{
    return vec.Normalized() * length;
}

bool IsSameDir(Vector3 vecA, Vector3 vecB, float minTolerance)
{
    // The sign of a dot product does not depend on the vectors' lengths, so normalising can be
    // skipped here. Other tolerances are cosines: 0.5 accepts angles below 60 degrees.
    if (minTolerance == 0)
        return Vector3::Dot(vecA, vecB) > 0;
    return Vector3::Dot(vecA.Normalized(), vecB.Normalized()) > minTolerance;
}

Vector3 GetRelativePosition(const Transform& origin, Vector3 pos)
{
    // Subtracting the position comes first, because a direction transform applies no translation.
    return origin.InverseTransformDirection(pos - origin.Position());
}

float NormalizeAngle360(float angle)
{
    // fmod keeps the sign of the angle: 450 gives 90, while -90 stays negative and becomes 270
    // below.
    const float turned = std::fmod(angle, 360.0f);
    // A tiny negative angle plus 360 rounds to 360 itself.
    return turned < 0 ? std::fmod(turned + 360, 360.0f) : turned;
}

float NormalizeAngle180(float angle)
{
    const float turned = std::fmod(angle, 360.0f);
    // A full turn is taken off towards zero: 270 becomes -90 and -270 becomes 90.
    return std::abs(turned) > 180 ? turned - std::copysign(360.0f, turned) : turned;
}

Vector3 NormalizeAngle180(Vector3 vEuler)
{
    return {NormalizeAngle180(vEuler.x), NormalizeAngle180(vEuler.y), NormalizeAngle180(vEuler.z)};
}

float AngleBetweenVectors(Vector3 v1, Vector3 v2, Vector3 normal)
{
    // The lengths of v1 and v2 scale both arguments alike and cancel out, but the normal scales
    // only the first, so it should have length 1. Swapping v1 and v2 flips the sign.
    return std::atan2(Vector3::Dot(normal, Vector3::Cross(v1, v2)), Vector3::Dot(v1, v2)) * Math::radToDeg;
}

Bounds GetBoundsOf(std::span<const Vector3> positions)
{
    // Starting at the first point keeps the origin out of the box unless the points enclose it. An
    // empty list gives a box at zero.
    Bounds bounds{positions.empty() ? Vector3::zero : positions.front()};
    for (const Vector3& position : positions)
        bounds.Encapsulate(position);
    return bounds;
}

Vector3 GetCentreOfAll(std::span<const Vector3> positions)
{
    // The middle of the bounding box, not the average: x values 0, 1 and 10 give 5.
    return GetBoundsOf(positions).center;
}

bool SortRaycastHit_ByDist_Ascending(const RaycastHit& x, const RaycastHit& y)
{
    // Strictly less, as std::sort requires; equal distances answer false both ways.
    return x.distance < y.distance;
}
} // namespace glimmets::MathUtil
