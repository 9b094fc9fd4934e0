/*
 * Ties each member of the room records to its name in JSON, so that FromJson and ToJson can
 * convert them. The quoted names are the wire format: a member can be renamed freely, but a
 * changed string no longer matches what the server sends or expects.
 */
#include "game/services/rooms/RoomRecords.h"

namespace glimmets::rooms
{

void ResponseMessage::Describe(engine::Type<ResponseMessage>& type)
{
    type.Field("messageGroup", &ResponseMessage::messageGroup);
    type.Field("messageType", &ResponseMessage::messageType);
}

void RoomInfo::Describe(engine::Type<RoomInfo>& type)
{
    // The time is text on the wire and a DateTime in memory, so it needs a pair of conversions
    // instead of a plain field. Writing uses WireFormat, the same format the message client sends.
    type.Property(
        "createdAt", [](const RoomInfo& room) { return room.createdAt.ToString(engine::DateTime::WireFormat); },
        [](RoomInfo& room, const std::string& text) { room.createdAt = engine::DateTime::Parse(text); });
    type.Field("controllerID", &RoomInfo::controllerID);
    type.Field("roomID", &RoomInfo::roomID);
    type.Field("roomName", &RoomInfo::roomName);
    type.Field("roomCode", &RoomInfo::roomCode);
    type.Field("arenaID", &RoomInfo::arenaID);
    type.Field("contentID", &RoomInfo::contentID);
    type.Field("memberCount", &RoomInfo::memberCount);
    type.Field("memberMax", &RoomInfo::memberMax);
    type.Field("lastUserLeftTimeStamp", &RoomInfo::lastUserLeftTimeStamp);
    type.Field("chatRoomName", &RoomInfo::chatRoomName);
}

void JoinedRoomResponse::Describe(engine::Type<JoinedRoomResponse>& type)
{
    // Brings in the group and type described by ResponseMessage, so they are not listed again
    // here.
    type.Base<ResponseMessage>();
    type.Field("roomInfo", &JoinedRoomResponse::roomInfo);
    type.Field("userSeatIndex", &JoinedRoomResponse::userSeatIndex);
}

void UserLeftRoomMessage::Describe(engine::Type<UserLeftRoomMessage>& type)
{
    type.Field("userID", &UserLeftRoomMessage::userID);
    type.Field("seatIndex", &UserLeftRoomMessage::seatIndex);
}

void ChatMessage::Describe(engine::Type<ChatMessage>& type)
{
    // Used in both directions: SendChatMessage writes this record and OnChat reads it.
    type.Field("source", &ChatMessage::source);
    type.Field("message", &ChatMessage::message);
    type.Field("isStatus", &ChatMessage::isStatus);
}

void LoginResponse::Describe(engine::Type<LoginResponse>& type)
{
    type.Field("result", &LoginResponse::result);
}

void RoomRestResponse::Describe(engine::Type<RoomRestResponse>& type)
{
    // Quickmatch looks at this flag alone to decide whether a room was found.
    type.Field("success", &RoomRestResponse::success);
    type.Field("errorCode", &RoomRestResponse::errorCode);
}

} // namespace glimmets::rooms
