// Everything showing in the interface, back to front, with the alpha and clip that it inherits.
// Drawing, touch and the tools all read the interface through it, so they cannot disagree about what is in front.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine
{
class InterfaceRoot;
class TouchArea;

/// An active object with an enabled widget, an enabled touch area or both. Good until the scene next changes.
struct ShownItem
{
    SceneObject* object = nullptr;
    Widget* widget = nullptr;
    TouchArea* touchArea = nullptr;
    const InterfaceRoot* root = nullptr;
    int panelDepth = 0;
    int depth = 0;
    /// Its place in the hierarchy, which decides between equal depths.
    int order = 0;
    float alpha = 1;
    /// The outermost layer on its way in that holds it, and the alpha that it would have with that layer fully shown.
    SceneObject* arriving = nullptr;
    float arrivedAlpha = 1;
    /// The outermost layer on its way out that holds it.
    SceneObject* leaving = nullptr;
    /// False below a panel that lets touches through.
    bool takesTouches = true;
    /// In pixels; none outside clipping panels.
    std::optional<Rect> clip;

    /// The pixels covered by the touch area, or else by the widget, before clipping.
    Rect ScreenRect() const;
    /// The part of `pixels` that the clip lets through.
    Rect Clipped(const Rect& pixels) const { return clip ? pixels.Intersection(*clip) : pixels; }
};

std::vector<ShownItem> ShownItems(const InterfaceRoot& root);
/// Of every root on the screen.
std::vector<ShownItem> ShownItems();

} // namespace engine
