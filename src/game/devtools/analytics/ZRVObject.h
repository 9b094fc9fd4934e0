// One named part of an analytics event. Its kinds only fill it in, so they are passed around as plain ZRVObjects.
#pragma once

#include "engine/core/Json.h"

namespace glimmets::Reporting
{

class ZRVObject
{
public:
    using Json = engine::Json;

    explicit ZRVObject(std::string key, Json::Object members = {}) : key(std::move(key)), members(std::move(members)) {}

    const std::string& Key() const { return key; }
    /// A JSON object, in the order of adding.
    const Json& Members() const { return members; }

    // Both throw for a name that is there already.
    void Add(const std::string& name, Json value);
    void Add(const ZRVObject& obj) { Add(obj.key, obj.members); }
    void MarkAsIncomplete() { Add("Incomplete", true); }

protected:
    /// Members that all hold null.
    static Json::Object Absent(std::initializer_list<const char*> names);

private:
    std::string key;
    Json members;
};

} // namespace glimmets::Reporting
