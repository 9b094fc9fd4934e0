// Lets touches that no control takes reach the physics colliders seen by the camera on its object.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine
{
struct RoutedTouch;

class WorldTouchCamera : public Component
{
public:
    static void Describe(Type<WorldTouchCamera>& type);

    /// The collider's object under a touch, as seen by the front camera that has one; notes the hit in the touch.
    static Handle<SceneObject> Pick(RoutedTouch& touch);

    /// Only layers that the camera also shows count.
    LayerMask layers = LayerMask::everything;
};

} // namespace engine
