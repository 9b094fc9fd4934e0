// Reads battle data records. They carry their enumerations as numbers, so a record that names one is unreadable
// rather than read in a way the server never meant.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

template <class T>
T ReadBattleData(const Json& json)
{
    ReadContext context;
    context.numericEnums = true;
    T value{};
    FromJson(json, value, context);
    return value;
}

} // namespace glimmets
