// Sizes and places widgets by their anchors and stacks, once a frame after the updates. A position is written only
// when the layout's answer changes, so tweens and clips may move a widget in between.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine
{

class Layout
{
public:
    static constexpr float Unbounded = 1e6f;

    /// Lays out at once the whole tree that `object` is in, for code that must measure before the frame ends.
    static void Update(SceneObject& object);

    /// The size a widget takes with `width` on offer; `stretch` makes it take all of that if it has no width.
    static Vector2 Measure(const Widget& widget, float width, bool stretch = false);
    /// The rectangle of a widget aligned inside `area`, margins kept.
    static Rect Place(const Widget& widget, const Rect& area, Align across, Align down);

    /// A widget's rectangle as seen from another transform.
    static Rect RectIn(const Widget& widget, const Transform& space);
    /// The rectangle around the active widgets at and below `content`, as seen from `space`; none if there are none.
    /// A widget with a size stands for all that is below it.
    static std::optional<Rect> BoundsOf(const Transform& content, const Transform& space);

private:
    static void Arrange(SceneObject& object, Rect container, const Transform* wanted, bool isPlaced = false);
    static void Apply(Widget& widget, const Rect& area);
};

/// The axis-aligned rectangle around `area` of `from`, as seen from `to`.
Rect ConvertRect(const Rect& area, const Transform& from, const Transform& to);
Vector2 ConvertPoint(Vector2 point, const Transform& from, const Transform& to);

} // namespace engine
