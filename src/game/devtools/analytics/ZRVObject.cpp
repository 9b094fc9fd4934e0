/*
 * Fills in the members of an analytics object and refuses a second value under the same name.
 */
#include "game/devtools/analytics/ZRVObject.h"

#include "engine/core/Errors.h"

namespace glimmets::Reporting
{

void ZRVObject::Add(const std::string& name, Json value)
{
    // The check comes before the write, so a throw leaves the earlier value untouched.
    if (members.Contains(name))
        throw engine::ArgumentError("The analytics object '" + key + "' already has a member '" + name + "'");
    members[name] = std::move(value);
}

ZRVObject::Json::Object ZRVObject::Absent(std::initializer_list<const char*> names)
{
    Json::Object absent;
    for (const char* name : names)
        absent.emplace_back(name, nullptr);
    return absent;
}

} // namespace glimmets::Reporting
