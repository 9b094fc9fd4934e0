// Where a finger must go to reach something that a script names.
#pragma once

#include "engine/core/Math.h"

namespace driver
{

struct TapTarget
{
    // Of the objects that go by the name, the first that a touch would reach: a control, a part of one, something
    // with a control inside it, or an object in the world.
    static TapTarget Find(std::string_view name);

    std::optional<engine::Vector2> pixel;
    // Without a pixel, why not: "is covered by Popup/Dimmer".
    std::string obstacle;
};

} // namespace driver
