/*
 * Builds a configuration from a backend document, in which the value and the validity date may be
 * missing.
 */
#include "game/publisher/backend/GameConfiguration.h"

namespace glimmets
{

GameConfiguration GameConfiguration::FromBSON(const Json& document)
{
    const BsonReader in(document);
    GameConfiguration configuration(in.Text("configId"));
    configuration.blockId = in.OptionalText("blockId");
    // The value, its segment and its date belong together: once "config" is present, a missing
    // "updatedAt" throws.
    if (in.Has("config"))
    {
        configuration.value = in.OptionalText("config");
        configuration.segmentId = in.OptionalText("segmentID");
        configuration.updatedAt = in.Date("updatedAt");
    }
    configuration.accountPinId = in.OptionalText("accountPinId");
    if (in.Has("validUntil"))
        configuration.validUntil = in.Date("validUntil");
    return configuration;
}

} // namespace glimmets
