// Maps a DateTime to and from JSON: read from a BSON date, a date text or Unix milliseconds, written as a date.
#pragma once

#include "engine/core/Codec.h"
#include "engine/core/DateTime.h"

namespace engine
{
template <>
struct Codec<DateTime>
{
    static void Read(const Json& json, DateTime& value, ReadContext&)
    {
        if (json.IsNull())
            value = {};
        else if (json.IsString())
            value = DateTime::Parse(json.AsString());
        else if (json.GetKind() == Json::Kind::Int64)
            value = DateTime::FromUnixMilliseconds(json.AsInt64());
        else
            value = DateTime::FromUnixMilliseconds(json.AsDate().unixMilliseconds);
    }

    static Json Write(DateTime value) { return Json::Date{value.ToUnixMilliseconds()}; }
};
} // namespace engine
