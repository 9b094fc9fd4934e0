/*
 * Ties the members of the hello request and its response to the names they are read and written
 * by.
 */
#include "game/net/login/HelloRecords.h"

namespace glimmets
{

// These two fields are all that the request adds to its base type.
void HelloRequest::Describe(Type<HelloRequest>& type)
{
    type.Field("clientVersionId", &HelloRequest::clientVersionId);
    type.Field("authToken", &HelloRequest::authToken);
}

// Each name repeats its member's name exactly. A member added to the struct needs a line here as
// well, or it is not described and keeps its default. Renaming a member is harmless as long as the
// quoted name stays, for that is the part shared with the server.
void HelloResponse::Describe(Type<HelloResponse>& type)
{
    type.Field("serverVersion", &HelloResponse::serverVersion);
    type.Field("currentClientVersion", &HelloResponse::currentClientVersion);
    type.Field("isClientUpdateRequired", &HelloResponse::isClientUpdateRequired);
    type.Field("clientUpdateUrl", &HelloResponse::clientUpdateUrl);
    type.Field("displayName", &HelloResponse::displayName);
    type.Field("chatAuthToken", &HelloResponse::chatAuthToken);
    type.Field("chatRoomInstanceName", &HelloResponse::chatRoomInstanceName);
    type.Field("awardType", &HelloResponse::awardType);
    type.Field("sessionId", &HelloResponse::sessionId);
    type.Field("sessionKey", &HelloResponse::sessionKey);
    type.Field("serverTimeUtc", &HelloResponse::serverTimeUtc);
    type.Field("events", &HelloResponse::events);
    type.Field("liberationNationID", &HelloResponse::liberationNationID);
    type.Field("guildID", &HelloResponse::guildID);
    type.Field("guildChatNamespace", &HelloResponse::guildChatNamespace);
    type.Field("maxGuildMembers", &HelloResponse::maxGuildMembers);
    type.Field("unreadMailCount", &HelloResponse::unreadMailCount);
    type.Field("cdnRootUrl", &HelloResponse::cdnRootUrl);
}

} // namespace glimmets
