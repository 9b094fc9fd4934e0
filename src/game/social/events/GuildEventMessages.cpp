/*
 * Ties the field names of the guild-event messages to the struct members that hold their values.
 * Each Describe covers one request or reply; the messages without fields have an empty one in the
 * header, and the separate payload structs that are handed to callers have none.
 */
#include "game/social/events/GuildEventMessages.h"

namespace glimmets
{

void GetGuildEventsRequest::Describe(Type<GetGuildEventsRequest>& type)
{
    type.Field("lastUpdateTime", &GetGuildEventsRequest::lastUpdateTime);
}

void GetGuildEventsResponse::Describe(Type<GetGuildEventsResponse>& type)
{
    // The first four members are optional, so a list left out of a reply can be told from an empty
    // one. GuildEventManager leaves its state alone for the first and applies the second.
    type.Field("events", &GetGuildEventsResponse::events);
    type.Field("currentBossMob", &GetGuildEventsResponse::currentBossMob);
    type.Field("socialNodes", &GetGuildEventsResponse::socialNodes);
    type.Field("nodeProgress", &GetGuildEventsResponse::nodeProgress);
    type.Field("updateTime", &GetGuildEventsResponse::updateTime);
}

void ActivateSocialNodeRequest::Describe(Type<ActivateSocialNodeRequest>& type)
{
    type.Field("eventID", &ActivateSocialNodeRequest::eventID);
    type.Field("nodeID", &ActivateSocialNodeRequest::nodeID);
}

void ActivateSocialNodeResponse::Describe(Type<ActivateSocialNodeResponse>& type)
{
    type.Field("error", &ActivateSocialNodeResponse::error);
    type.Field("startTime", &ActivateSocialNodeResponse::startTime);
    type.Field("endTime", &ActivateSocialNodeResponse::endTime);
    type.Field("modifiedItems", &ActivateSocialNodeResponse::modifiedItems);
}

void RefreshSocialNodesRequest::Describe(Type<RefreshSocialNodesRequest>& type)
{
    type.Field("guildID", &RefreshSocialNodesRequest::guildID);
    type.Field("eventID", &RefreshSocialNodesRequest::eventID);
}

void RefreshSocialNodesResponse::Describe(Type<RefreshSocialNodesResponse>& type)
{
    type.Field("error", &RefreshSocialNodesResponse::error);
    type.Field("nodes", &RefreshSocialNodesResponse::nodes);
}

void RefreshBossMobNodeResponse::Describe(Type<RefreshBossMobNodeResponse>& type)
{
    type.Field("error", &RefreshBossMobNodeResponse::error);
    type.Field("bossMobEncounter", &RefreshBossMobNodeResponse::bossMobEncounter);
}

void GetGuildTileDetailsResponse::Describe(Type<GetGuildTileDetailsResponse>& type)
{
    // Spelled with a capital T, unlike the other names here. Changing it to match them would
    // change the name of the field in the message.
    type.Field("TileDetails", &GetGuildTileDetailsResponse::TileDetails);
}

} // namespace glimmets
