/*
 * Holds one configuration entry as read from the backend, with optionals for texts that may be
 * missing.
 */
#pragma once

#include "game/publisher/backend/BsonReader.h"

namespace glimmets
{

/// One named configuration text that the backend serves.
struct GameConfiguration
{
    explicit GameConfiguration(std::string id) : id(std::move(id)) {}

    static GameConfiguration FromBSON(const Json& document);
    std::string ToString() const { return "[" + id + "] = " + value.value_or(""); }

    std::string id;
    std::optional<std::string> blockId;
    std::optional<std::string> value;
    std::optional<std::string> segmentId;
    // FromBSON sets this only when the document has a "config" field.
    DateTime updatedAt;
    std::optional<std::string> accountPinId;
    DateTime validUntil;
};

} // namespace glimmets
