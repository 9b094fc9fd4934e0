// What the backend's calls share in writing a request and reading its reply.
#pragma once

#include "game/publisher/backend/AmbervaultSession.h"

namespace glimmets::BsonRequest
{

template <class T>
Json Write(const T& value)
{
    if constexpr (std::is_same_v<T, DateTime>)
        return Json::Date{value.ToUnixMilliseconds()};
    else if constexpr (requires { value.ToBSON(); })
        return value.ToBSON();
    else if constexpr (requires { value->ToBSON(); })
        return value->ToBSON();
    else
        return value;
}

template <class T>
Json Write(const std::vector<T>& values)
{
    Json array = Json::Array{};
    for (const T& value : values)
        array.Append(Write(value));
    return array;
}

template <class T>
void SetIfGiven(Json& request, const char* key, const std::optional<T>& value)
{
    if (value)
        request[key] = Write(*value);
}

/// Hands `handler` what `read` makes of the reply document, or the error.
template <class T, class Read>
Ambervault::OnServerReply Reading(Ambervault::OnResult<T> handler, Read read)
{
    return [handler, read](const Json& reply, std::exception_ptr error) { handler(error ? T{} : read(reply), error); };
}

/// The same for a reply that holds an array of records under `key`.
template <class T>
Ambervault::OnServerReply ReadingList(Ambervault::OnResult<std::vector<T>> handler, const char* key,
                                      T (*read)(const Json&))
{
    return Reading(std::move(handler),
                   [key, read](const Json& reply) { return BsonReader::Each(reply.At(key), read); });
}

inline Ambervault::OnServerReply Completing(Ambervault::OnRequestComplete handler)
{
    return [handler](const Json&, std::exception_ptr error) { handler(error); };
}

} // namespace glimmets::BsonRequest
