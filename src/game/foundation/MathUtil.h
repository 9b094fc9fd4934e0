// Ground-plane distances, angles in degrees, and conversions between the world's camera and the interface's.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Camera;
struct RaycastHit;
} // namespace engine

namespace glimmets::MathUtil
{
/// Stands for "no position"; test with IsValidVector3.
inline constexpr Vector3 INVALID_VECTOR3{NAN, NAN, NAN};
bool IsValidVector3(Vector3 vec);

/// In pixels. It follows the window, which can be resized.
Vector3 SCREEN_CENTER();

/// Maps the input from one range to another, clamped.
float LerpBetween(float outputFrom, float outputTo, float inFrom, float inTo, float input);
/// Rounds down to a multiple of 5 from 11 on, and of 10 from 100 on.
int ClipToSignificantValue(int value);
float TruncateFloat(float value, int decimalPlaces);

/// Where the ray through a screen position meets the level plane through `planeOffset`; zero when it does not.
Vector3 ScreenToWorld(Vector3 scrPos, const Camera& camera, Vector3 planeOffset = {});
Ray RayFromScreenPos(Vector3 screenPos, const Camera& camera);
Vector3 ConvertWorldPositionBetweenCameras(Vector3 worldPos, const Camera& srcCam, const Camera& dstCam);
Vector3 ConvertScreenPositionBetweenCameras(Vector3 screenPos, const Camera& screenCam, const Camera& dstCam);
/// The place in the interface that lies over a point of the world; zero when there is no world camera.
Vector3 WorldToHudPos(Vector3 worldPos, const Camera* gameCamera = nullptr);
Vector3 HudToWorldPos(Vector3 hudPos);

float Distance(float x1, float y1, float x2, float y2);
float DistanceSq(float x1, float y1, float x2, float y2);
float DistanceSq(Vector3 p1, Vector3 p2);
float Distance_XZ(Vector3 p1, Vector3 p2);
float DistanceSq_XZ(Vector3 pos1, Vector3 pos2);
float Magnitude_XZ(Vector3 vec);
float MagnitudeSq_XZ(Vector3 vec);
Vector3 Vector3_AtY(Vector3 vec, float y);
Vector3 RotatedVector(Vector3 src, float angle, Vector3 axis);
Vector3 NormalizeToLength(Vector3 vec, float length);
/// Whether the dot product exceeds the tolerance; the vectors are normalised first unless that is 0.
bool IsSameDir(Vector3 vecA, Vector3 vecB, float minTolerance = 0);
/// Along the origin's axes, ignoring its scale.
Vector3 GetRelativePosition(const Transform& origin, Vector3 pos);

/// Into 0..360, excluding 360.
float NormalizeAngle360(float angle);
/// Into -180..180, including both.
float NormalizeAngle180(float angle);
Vector3 NormalizeAngle180(Vector3 vEuler);
/// Signed, about the normal.
float AngleBetweenVectors(Vector3 v1, Vector3 v2, Vector3 normal);

Bounds GetBoundsOf(std::span<const Vector3> positions);
Vector3 GetCentreOfAll(std::span<const Vector3> positions);
/// The order for sorting hits, nearest first.
bool SortRaycastHit_ByDist_Ascending(const RaycastHit& x, const RaycastHit& y);

/// The summed `length` of a list of path segments.
template <class Segments>
float GetPathLength(const Segments& path)
{
    float total = 0;
    for (const auto& segment : path)
        total += segment.length;
    return total;
}

/// Moves the elements, in random order, into a new list.
template <class T>
std::vector<T> ShuffleList(std::vector<T>& list)
{
    std::vector<T> shuffled;
    while (!list.empty())
    {
        const auto drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()));
        shuffled.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return shuffled;
}
} // namespace glimmets::MathUtil
