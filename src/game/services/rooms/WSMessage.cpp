/*
 * Turns outgoing messages into JSON text and describes how incoming frames are read. The payload
 * is dumped to a string first and then again with the whole frame, so {"a":1} travels as
 * "{\"a\":1}".
 */
#include "game/services/rooms/WSMessage.h"

#include "engine/core/Lifetime.h"

namespace glimmets::Quarb
{
namespace
{

using namespace engine;

RunState<int> nextMessageID;

} // namespace

WSMessage::WSMessage(std::string group, std::string type, const Json& payload, bool requireAck)
    : group(std::move(group)), type(std::move(type)), payload(payload.Dump())
{
    // This is the parameter, which hides the member of the same name. The check comes before the
    // id is taken, so a refused message uses up no number.
    if (payload.IsNull())
        throw ArgumentError("Payload cannot be null!");
    if (requireAck)
        id = (*nextMessageID)++;
}

std::string WSMessage::ToJson() const
{
    return Json(Json::Object{{"group", group}, {"type", type}, {"payload", payload}, {"id", engine::ToJson(id)}})
        .Dump();
}

void WSResponse::Describe(Type<WSResponse>& type)
{
    type.Field("id", &WSResponse::id);
    type.Field("group", &WSResponse::group);
    type.Field("type", &WSResponse::type);
    type.Field("payload", &WSResponse::payload);
}

// Registration and lookup both build their keys here, such as "relay:connect".
std::string WSResponse::MakeMessageKey(std::string_view group, std::string_view msgType)
{
    return fmt::format("{0}:{1}", group, msgType);
}

std::optional<Json> WSResponse::GetPayloadJSON() const
{
    return payload ? std::optional(Json::Parse(*payload)) : std::nullopt;
}

} // namespace glimmets::Quarb
