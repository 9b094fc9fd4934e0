/*
 * Builds the item objects, turning the three lists of a movement into JSON arrays under one key.
 */
#include "game/devtools/analytics/EconomyObjects.h"

#include "game/Prelude.h"

namespace glimmets::Reporting
{

ItemMovementZRVObject::ItemMovementZRVObject(std::string key, const Texts& types, const Texts& sources,
                                             const Amounts& amounts)
    : ZRVObject(std::move(key), {{"type", ToJson(types)}, {"source", ToJson(sources)}, {"amount", ToJson(amounts)}})
{
}

GearZRVObject::GearZRVObject() : ZRVObject("gear")
{
    // Gear is described by parallel lists too, all of them empty here.
    for (const char* name : {"source", "name", "slot", "stars", "level", "stat"})
        Add(name, Json::Array{});
}

} // namespace glimmets::Reporting
