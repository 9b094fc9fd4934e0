#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Matrix4.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine
{

class RenderTexture;

/// Shows the layers of its mask, looking along its object's z axis; its object's scale is ignored. Cameras draw one
/// over the other, lowest depth first. Screen points are pixels from the bottom left and viewport points run from 0 to
/// 1; the z of both is the distance in front of the camera.
class Camera : public Component
{
public:
    /// What is wiped before the camera draws. Color wipes depth too.
    enum class Clear
    {
        Color,
        Depth,
        Nothing
    };

    static void Describe(Type<Camera>& type);

    /// The enabled cameras in drawing order.
    static std::vector<Camera*> Active();

    bool Shows(int layer) const { return cullingMask.Contains(layer & 31); }

    /// The size of the target texture, or of the screen.
    Vector2 PixelSize() const;
    float Aspect() const;
    /// From the world to a space in which the camera looks along +z.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    bool orthographic = false;
    /// Half the height that an orthographic camera shows.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// On a screen narrower than this the view grows taller, so that its sides stay in sight. 0 for never.
    float minimumAspect = 0;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    LayerMask cullingMask = LayerMask::everything;
    Clear clear = Clear::Depth;
    Color backgroundColor{0, 0, 0, 1};
    Handle<RenderTexture> targetTexture;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view at a distance.
    Vector2 HalfViewAt(float distance) const;
};

ENUM_NAMES(Camera::Clear, Color, Depth, Nothing)

} // namespace engine
