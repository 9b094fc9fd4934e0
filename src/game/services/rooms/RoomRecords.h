// The payloads of the text frames of a room, and the reply to a quick match.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Type.h"

namespace glimmets::rooms
{

namespace MessageConsts
{
// Message groups, given as the first argument when a handler is registered or a message is sent.
// The socket client and the room listen on ROOM, while chat and leaving are sent on RELAY.
inline constexpr const char* MATCH = "match";
inline constexpr const char* ROOM = "room";
inline constexpr const char* RELAY = "relay";
inline constexpr const char* GENERAL = "general";
} // namespace MessageConsts

struct ResponseMessage
{
    static void Describe(engine::Type<ResponseMessage>& type);

    std::string messageGroup;
    std::string messageType;
};

struct RoomInfo
{
    static void Describe(engine::Type<RoomInfo>& type);

    engine::DateTime createdAt;
    std::int64_t controllerID = 0;
    std::int64_t roomID = 0;
    std::string roomName;
    std::string roomCode;
    std::string arenaID;
    std::string contentID;
    int memberCount = 0;
    int memberMax = 0;
    std::optional<std::int64_t> lastUserLeftTimeStamp;
    std::string chatRoomName;
};

struct JoinedRoomResponse : ResponseMessage
{
    static void Describe(engine::Type<JoinedRoomResponse>& type);

    RoomInfo roomInfo;
    // Seats count from 0, so 0 is the first seat and not a mark for "none".
    int userSeatIndex = 0;
};

struct UserLeftRoomMessage
{
    static void Describe(engine::Type<UserLeftRoomMessage>& type);

    std::string userID;
    // GameRoom empties the seat by this index and does not look at userID.
    int seatIndex = 0;
};

// SendChatMessage fills this by position, so the order of members matters. Swapping source and
// message would still compile, as both are strings.
struct ChatMessage
{
    static void Describe(engine::Type<ChatMessage>& type);

    std::string source;
    std::string message;
    bool isStatus = false;
};

struct LoginResponse
{
    static void Describe(engine::Type<LoginResponse>& type);

    // Compared with the exact text "success", so case matters.
    std::string result;
};

struct RoomRestResponse
{
    static void Describe(engine::Type<RoomRestResponse>& type);

    bool success = false;
    int errorCode = 0;
};

} // namespace glimmets::rooms
