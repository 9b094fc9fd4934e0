// Implemented by components that react to touches on their object. All of an object's receivers are told, enabled
// or not; TouchRouter::Current() describes the touch meanwhile.
#pragma once

#include "engine/core/Math.h"

namespace engine
{

class TouchReceiver
{
public:
    virtual ~TouchReceiver() = default;

    /// The release goes to what was pressed, wherever the finger is and even if the object is now inactive.
    virtual void OnPress(bool /*isPressed*/) {}
    /// After the release of a touch that was not dragged.
    virtual void OnClick() {}
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnDragStart() {}
    /// `delta` is in pixels.
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    /// The mouse wheel; positive is away from the player.
    virtual void OnScroll(float /*delta*/) {}
    /// The object last pressed is the selected one.
    virtual void OnSelect(bool /*isSelected*/) {}
};

} // namespace engine
