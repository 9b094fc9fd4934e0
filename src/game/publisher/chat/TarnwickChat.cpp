/*
 * Drives the chat connection through the native bridge and keeps track of which room the player is
 * in. Initialize stores the settings, creates the client list and starts connecting; results come
 * back as JSON to the three callback handlers. These update the connection and room state, tell
 * the clients, and ask for a room after connecting or leaving one. A join is a request:
 * tryingToJoin holds the wanted room until a "Joined" notice clears it and sets inRoomType.
 * Initialize must come first, since the handlers use the clients it creates.
 */
#include "game/publisher/chat/TarnwickChat.h"

#include "engine/io/Preferences.h"
#include "engine/platform/NativeBridge.h"
#include "game/publisher/chat/TarnwickChatClients.h"

namespace glimmets
{
namespace
{

constexpr const char* roomPrefKey = "PreferredChatRoomType";
const NativeClass jvmBridge("Chat");

struct ChatConnectNotification
{
    static void Describe(Type<ChatConnectNotification>& type)
    {
        type.Field("host", &ChatConnectNotification::host);
        type.Field("error", &ChatConnectNotification::error);
    }

    std::string host;
    std::string error;
};

struct ChatRoomNotification
{
    static void Describe(Type<ChatRoomNotification>& type)
    {
        type.Field("direction", &ChatRoomNotification::direction);
        type.Field("roomName", &ChatRoomNotification::roomName);
    }

    std::string direction;
    std::string roomName;
};

struct ChatMessageNotification
{
    static void Describe(Type<ChatMessageNotification>& type)
    {
        type.Field("body", &ChatMessageNotification::body);
        type.Field("nickname", &ChatMessageNotification::nickname);
        type.Field("timestamp", &ChatMessageNotification::timestamp);
        type.Field("roomName", &ChatMessageNotification::roomName);
    }

    std::string body;
    std::string nickname;
    std::string timestamp;
    std::string roomName;
};

// Gives nullopt for malformed JSON, so the callbacks can drop a bad notice instead of throwing.
template <class Notification>
std::optional<Notification> TryRead(const std::string& json)
{
    try
    {
        return FromJson<std::optional<Notification>>(Json::Parse(json));
    }
    catch (const Error&)
    {
        return std::nullopt;
    }
}

std::string WithoutService(const std::string& roomAddress)
{
    const std::size_t service = roomAddress.find("@conference.");
    return service == 0 ? roomAddress : roomAddress.substr(0, service);
}

} // namespace

REGISTER_TYPE(TarnwickChat, Component);

TarnwickChat::TarnwickChat() = default;
TarnwickChat::~TarnwickChat() = default;

void TarnwickChat::Describe(Type<TarnwickChat>& type)
{
    // These names are also passed as text to tarnwickChat_Setup, so both places must change
    // together.
    type.Method("ConnectCallbackHandler", &TarnwickChat::ConnectCallbackHandler);
    type.Method("RoomCallbackHandler", &TarnwickChat::RoomCallbackHandler);
    type.Method("MessageCallbackHandler", &TarnwickChat::MessageCallbackHandler);
}

void TarnwickChat::OnEnableDerived()
{
    KeepAcrossScenes(GetObject());
}

void TarnwickChat::Initialize(const Settings& settings)
{
    nickName = settings.nickName;
    globalRoomName = settings.globalRoomName;
    guildRoomNameProvider = settings.guildRoomNameProvider;
    // Made before connecting, because the callbacks notify through it.
    clients = std::make_unique<TarnwickChatClients>(*this, settings.maxCacheSize);
    isAvailable = !settings.authToken.empty();
    isConnected = hasConnected = false;
    inRoomType = tryingToJoin = ERoomType::None;
    if (!isAvailable)
        return;

    jvmBridge.Call("tarnwickChat_Setup", settings.host, std::to_string(settings.port), settings.domain,
                   settings.systemUserName, Name(), "ConnectCallbackHandler", "RoomCallbackHandler",
                   "MessageCallbackHandler");
    jvmBridge.Call("tarnwickChat_Connect", settings.viveRu, settings.authToken, settings.gameName);
}

void TarnwickChat::JoinGlobalRoom()
{
    JoinRoom(ERoomType::Global, globalRoomName);
}

// Returns whether there was a guild room to ask for, not whether the join succeeded. On false no
// state has changed, and the caller can pick another room.
bool TarnwickChat::JoinGuildRoom()
{
    const OptionalText roomName = guildRoomNameProvider();
    if (roomName)
        JoinRoom(ERoomType::Guild, *roomName);
    return roomName.has_value();
}

// Also covers a guild room still being joined. While disconnected it does nothing, since the next
// connection chooses a room afresh.
void TarnwickChat::LeaveGuildRoomIfGone()
{
    const bool isInGuildRoom = inRoomType == ERoomType::Guild || tryingToJoin == ERoomType::Guild;
    if (isInGuildRoom && isConnected && !guildRoomNameProvider())
        JoinGlobalRoom();
}

void TarnwickChat::Send(const std::string& text)
{
    jvmBridge.Call("tarnwickChat_SendMessage", text);
}

// The order of the tests matters: room state can outlast a lost connection, so isConnected is
// tested first. hasConnected tells a dropped connection from a first attempt.
std::string TarnwickChat::StatusMessage() const
{
    if (!isAvailable)
        return "Chat System Unavailable";
    if (!isConnected)
        return hasConnected ? "Disconnected" : "Connecting...";
    if (inRoomType != ERoomType::None)
        return inRoomType == ERoomType::Global ? "In Global" : "In Guild";
    if (tryingToJoin != ERoomType::None)
        return tryingToJoin == ERoomType::Guild ? "Joining Guild..." : "Joining Global...";
    return "Connected, but no room selected.";
}

// Not a plain getter: a preference that does not parse as Guild is overwritten with Global.
TarnwickChat::ERoomType TarnwickChat::PreferredRoomType()
{
    if (TryParseEnum<ERoomType>(Preferences::GetString(roomPrefKey)) == ERoomType::Guild)
        return ERoomType::Guild;
    SetPreferredRoomType(ERoomType::Global);
    return ERoomType::Global;
}

void TarnwickChat::SetPreferredRoomType(ERoomType roomType)
{
    // With no preferred room, no later run would join one.
    if (roomType != ERoomType::None)
        Preferences::SetString(roomPrefKey, EnumName(roomType));
}

void TarnwickChat::ConnectCallbackHandler(const std::string& json)
{
    const auto notification = TryRead<ChatConnectNotification>(json);
    // Acts only on a change of state. No error while connected is a repeat, and an error while not
    // connected is a failed attempt; both are ignored, so flipping the flag below is enough.
    if (!notification || notification->error.empty() == isConnected)
        return;

    isConnected = !isConnected;
    if (!isConnected)
        return Clients().NotifyAllDisConnected();

    hasConnected = true;
    Clients().NotifyAllConnected();
    if (PreferredRoomType() == ERoomType::Guild && JoinGuildRoom())
        return;
    SetPreferredRoomType(ERoomType::Global);
    JoinGlobalRoom();
}

void TarnwickChat::RoomCallbackHandler(const std::string& json)
{
    const auto notification = TryRead<ChatRoomNotification>(json);
    if (!notification)
        return;

    const std::string roomName = WithoutService(notification->roomName);
    const ERoomType roomType = RoomTypeOf(roomName);
    if (notification->direction == "Joined")
    {
        tryingToJoin = ERoomType::None;
        inRoomType = roomType;
        SetPreferredRoomType(roomType);
        Clients().NotifyAllRoomJoined(roomType, roomName);
    }
    else if (notification->direction == "Left")
    {
        inRoomType = ERoomType::None;
        Clients().NotifyAllRoomLeft(roomType, roomName);
        // JoinGuildRoom gives false when there is no guild room, and the global room then takes
        // its place.
        if (PreferredRoomType() != ERoomType::Guild || !JoinGuildRoom())
            JoinGlobalRoom();
    }
}

void TarnwickChat::MessageCallbackHandler(const std::string& json)
{
    const auto notification = TryRead<ChatMessageNotification>(json);
    if (!notification)
        return;
    const std::optional<DateTime> time = DateTime::TryParse(notification->timestamp);
    // A timestamp that cannot be parsed does not hold the message back; it gets the minimum date.
    Clients().NotifyAllMessageRecieved(
        {notification->nickname, notification->body, time ? time->ToLocalTime() : DateTime::MinValue()});
}

void TarnwickChat::JoinRoom(ERoomType roomType, const std::string& roomName)
{
    // Cleared so that StatusMessage shows the joining text until the "Joined" notice arrives.
    inRoomType = ERoomType::None;
    tryingToJoin = roomType;
    jvmBridge.Call("tarnwickChat_JoinRoom", roomName, nickName);
}

// The global name is compared first, so it wins even if it starts with the guild prefix.
// "glimmets.guild.7" gives Guild; a name that matches neither gives None, which
// SetPreferredRoomType ignores.
TarnwickChat::ERoomType TarnwickChat::RoomTypeOf(const std::string& roomName) const
{
    if (roomName == globalRoomName)
        return ERoomType::Global;
    return roomName.starts_with("glimmets.guild") ? ERoomType::Guild : ERoomType::None;
}

} // namespace glimmets
