// Turns the text of a reply into a record, for the clients whose callers want records.
#pragma once

#include "engine/core/Type.h"
#include "game/services/HTTPClient.h"

namespace glimmets::Quarb
{

// Takes the record or the error, never both. A reply with neither is not passed on.
template <class Record>
using OnRecord = engine::Delegate<void(const std::optional<Record>& record, std::exception_ptr error)>;

template <class Record>
OnServerReply ReadRecord(OnRecord<Record> callback)
{
    return [callback](const OptionalText& text, std::exception_ptr error) {
        if (error)
            callback(std::nullopt, error);
        else if (text)
            callback(engine::FromJson<Record>(engine::Json::Parse(*text)), nullptr);
    };
}

} // namespace glimmets::Quarb
