// Makes its object take touches, over its widget or, without one, its panel's clip. It is a control's collider:
// disabling it lets touches through to what lies behind.
#pragma once

#include "engine/scene/Component.h"

namespace engine
{

class TouchArea : public Component
{
public:
    static void Describe(Type<TouchArea>& type);

    Rect LocalRect() const;
    /// The rectangle, grown to the minimum size.
    Rect Reach() const;

    /// Where not 0, replaces the widget's size.
    Vector2 size;
    /// A smaller control is touched as if it were this large.
    float minimumSize = 72;
    /// Drags stay here instead of moving the scroll view around it.
    bool keepsDrag = false;
};

} // namespace engine
