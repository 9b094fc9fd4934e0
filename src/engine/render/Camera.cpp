/*
 * Converts points between world, viewport and screen, builds the matrices for drawing, and keeps
 * the list of enabled cameras. HalfViewAt is the shared base: the projection matrix and the point
 * conversions all take the view's size from it, so what is drawn and what is picked agree. Screen
 * conversions go through viewport space, and rays are built from two viewport points.
 */
#include "engine/render/Camera.h"

#include "engine/core/Lifetime.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{

std::vector<Camera*>& EnabledCameras()
{
    return Immortal<std::vector<Camera*>>();
}

} // namespace

REGISTER_TYPE(Camera, Component);

void Camera::Describe(Type<Camera>& type)
{
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("minimumAspect", &Camera::minimumAspect);
    type.Field("nearClipPlane", &Camera::nearClipPlane);
    type.Field("farClipPlane", &Camera::farClipPlane);
    type.Field("depth", &Camera::depth);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("clear", &Camera::clear);
    type.Field("backgroundColor", &Camera::backgroundColor);
}

std::vector<Camera*> Camera::Active()
{
    std::vector<Camera*> cameras = EnabledCameras();
    // Sorts a copy, leaving the shared list in the order of enabling; being stable, the sort lets
    // cameras of equal depth draw in that order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Vector2 Camera::PixelSize() const
{
    if (!targetTexture)
        return Screen::Size();
    return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
}

float Camera::Aspect() const
{
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::ViewMatrix() const
{
    // The inverse of the camera's placement, without its scale: the position is negated and then
    // turned by the inverse rotation. An unturned camera at (0, 0, -10) sees the world's origin at
    // z = 10.
    const Quaternion turn = GetTransform().Rotation().Inverse();
    return Matrix4::TRS(turn * -GetTransform().Position(), turn, Vector3::one);
}

Matrix4 Camera::ProjectionMatrix() const
{
    // At distance 1 the half height is the tangent of half the vertical angle, so atan below
    // recovers the angle after any widening for a narrow screen. A field of view of 60 gives 0.577
    // and comes back as 60.
    const Vector2 half = HalfViewAt(1);
    if (orthographic)
        return Matrix4::Orthographic(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    return Matrix4::Perspective(2 * std::atan(half.y) * Math::radToDeg, Aspect(), nearClipPlane, farClipPlane);
}

Vector2 Camera::HalfViewAt(float distance) const
{
    const float aspect = Aspect();
    const float wanted = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * Math::degToRad);
    // The factor keeps the width from falling below `wanted * minimumAspect`. With size 5, minimum
    // 1.5 and aspect 0.75, the height doubles to 10 and the width is 7.5, which is 5 * 1.5. A
    // minimum of 0 leaves the factor at 1.
    const float height = wanted * std::max(1.0f, minimumAspect / aspect);
    return {height * aspect, height};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 local = ViewMatrix().MultiplyPoint(world);
    const Vector2 half = HalfViewAt(local.z);
    // A perspective view has no extent at distance 0, so a point in the camera's own plane would
    // divide by zero.
    if (half.y == 0)
        return {0, 0, local.z};
    return {0.5f + local.x / half.x / 2, 0.5f + local.y / half.y / 2, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    // Maps 0..1 to -1..1 before scaling by the half view, the reverse of WorldToViewportPoint:
    // 0.75 becomes half of the half width.
    const Vector2 offset = Vector2::Scale(viewport.XY() * 2 - Vector2::one, HalfViewAt(viewport.z));
    return GetTransform().Position() + GetTransform().Rotation() * Vector3::FromXY(offset, viewport.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    const Vector2 size = PixelSize();
    return {screen.x / size.x, screen.y / size.y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    return Vector3::FromXY(Vector2::Scale(viewport.XY(), PixelSize()), viewport.z);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const
{
    // Taking the same viewport point on both planes serves either projection: the rays fan out in
    // perspective and run parallel in orthographic.
    const Vector3 origin = ViewportToWorldPoint(viewport.WithZ(nearClipPlane));
    return {origin, (ViewportToWorldPoint(viewport.WithZ(farClipPlane)) - origin).Normalized()};
}

void Camera::OnEnable()
{
    EnabledCameras().push_back(this);
}

void Camera::OnDisable()
{
    // The list holds plain pointers, so a camera has to leave it before it is destroyed.
    std::erase(EnabledCameras(), this);
}

} // namespace engine
