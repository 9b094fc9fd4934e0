// Something on an actor that the inspector can show: an icon and a tooltip.
#pragma once

#include <string>

namespace glimmets
{

class IDisplayableActorEffect
{
public:
    virtual ~IDisplayableActorEffect() = default;
    virtual std::string IconID() const = 0;
    virtual std::string TooltipTitle() const = 0;
    virtual std::string TooltipContent() const = 0;
    virtual std::string TooltipContext() const = 0;
};

} // namespace glimmets
