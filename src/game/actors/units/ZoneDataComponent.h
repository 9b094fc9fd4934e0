// What a zone on the arena floor offers to those who stand in it.
#pragma once

#include "game/actors/core/DataComponent.h"

namespace glimmets
{

enum class ZoneType
{
    Vantage,
    Cover
};
ENUM_NAMES(ZoneType, Vantage, Cover)

class ZoneDataComponent : public DataComponent
{
public:
    ZoneType type = ZoneType::Vantage;
};

} // namespace glimmets
