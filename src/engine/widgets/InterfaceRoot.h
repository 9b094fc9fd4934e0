// The top of an interface. It scales its object so that the screen's height spans -1 to 1, which is what an
// orthographic camera of size 1 at the same place shows, and gives anchors the screen to hold on to.
// It draws all the widgets below it, for the cameras that show its own layer.
#pragma once

#include "engine/render/Renderer.h"

namespace engine
{

class InterfaceRoot : public Renderer
{
public:
    static void Describe(Type<InterfaceRoot>& type);
    /// The enabled roots, oldest first.
    static std::vector<Handle<InterfaceRoot>> All();

    /// The screen in interface units.
    Vector2 Size() const;
    Rect Area() const;
    float PixelsPerUnit() const;
    Vector3 ScreenToWorld(Vector2 pixel) const;
    /// The pixels covered by a rectangle of `space`.
    Rect ToScreen(const Rect& area, const Transform& space) const;
    void UpdateScale();
    void Draw(DrawList& list) override;

    /// The height, unless that would leave less than `minimumWidth`.
    int manualHeight = 1068;
    int minimumWidth = 640;
    /// Stands in the world like any object: it keeps its scale, and neither clips nor takes touches.
    bool worldSpace = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
