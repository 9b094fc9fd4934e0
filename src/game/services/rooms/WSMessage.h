// The text frames of a room. A frame is routed by group and type, and its payload is JSON inside a string.
#pragma once

#include "engine/core/Type.h"
#include "game/Texts.h"

namespace glimmets::Quarb
{

// A frame to send.
struct WSMessage
{
    // With `requireAck` it takes the next message id. Throws for a null payload.
    WSMessage(std::string group, std::string type, const engine::Json& payload, bool requireAck);

    std::string ToJson() const;

    std::string group;
    std::string type;
    std::string payload;
    std::optional<int> id;
};

// A frame received.
struct WSResponse
{
    static void Describe(engine::Type<WSResponse>& type);
    static std::string MakeMessageKey(std::string_view group, std::string_view msgType);

    std::string GetMessageKey() const { return MakeMessageKey(group, type); }
    std::optional<engine::Json> GetPayloadJSON() const;

    template <class Record = engine::Json>
    Record GetPayloadObject() const
    {
        return payload ? engine::FromJson<Record>(*GetPayloadJSON()) : Record{};
    }

    std::string group;
    std::string type;
    OptionalText payload;
    std::optional<int> id;
};

} // namespace glimmets::Quarb
