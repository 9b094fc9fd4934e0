// Shows which part of a scroll view's content is in sight, and hides when all of it is.
#pragma once

#include "engine/scene/Component.h"

namespace engine
{
class ScrollView;
class Widget;

class ScrollBar : public Component
{
public:
    static void Describe(Type<ScrollBar>& type);

    /// From 0 at the start to 1 at the end.
    float Value() const { return value; }
    /// Scrolls the view there.
    void SetValue(float amount);
    /// Called by the view; `visibleShare` is the part of the content in sight.
    void Show(ScrollView& source, bool isVertical, float amount, float visibleShare);

    /// A child that slides along this object's widget.
    Handle<Widget> thumb;

private:
    Handle<ScrollView> view;
    bool vertical = true;
    float value = 0;
    /// Set before the view first showed itself.
    bool valueIsPending = false;
};

} // namespace engine
