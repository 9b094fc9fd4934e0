// The game's end of the SDK's chat. It connects once, and keeps the player in the room they prefer: it joins that
// room after connecting and after leaving another. Screens hear of it all through Clients().
#pragma once

#include "game/Texts.h"
#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{

class TarnwickChatClients;

class TarnwickChat : public SpawningSingletonBehavior<TarnwickChat>
{
public:
    enum class ERoomType
    {
        None,
        Global,
        Guild
    };
    friend ENUM_NAMES(ERoomType, None, Global, Guild)

        struct Settings
    {
        std::string host;
        int port = 0;
        std::string domain;
        std::string viveRu;
        // Without one, chat is unavailable.
        std::string authToken;
        std::string nickName;
        std::string gameName;
        std::string globalRoomName;
        std::string systemUserName;
        int maxCacheSize = 0;
        // Gives no text while the player has no guild.
        Delegate<OptionalText()> guildRoomNameProvider;
    };

    TarnwickChat();
    ~TarnwickChat() override;
    static void Describe(Type<TarnwickChat>& type);

    void Initialize(const Settings& settings);

    void JoinGlobalRoom();
    // False, changing nothing, when the player has no guild.
    bool JoinGuildRoom();
    // Once the player has no guild, the chat moves from its room, where nothing they write would be heard, to the
    // global one. Otherwise nothing changes.
    void LeaveGuildRoomIfGone();
    void Send(const std::string& text);
    // The name under which the player joins rooms from now on; a room already joined is not joined again.
    void SetNickName(std::string name) { nickName = std::move(name); }

    bool IsAvailable() const { return isAvailable; }
    bool IsConnected() const { return isConnected; }
    bool HasConnected() const { return hasConnected; }
    // None while joining, and after leaving.
    ERoomType InRoomType() const { return inRoomType; }
    std::string StatusMessage() const;
    // Throws before Initialize.
    TarnwickChatClients& Clients() const { return Require(clients, "chat clients"); }

    // Kept across runs, and never None.
    static ERoomType PreferredRoomType();
    static void SetPreferredRoomType(ERoomType roomType);

    // Called by the native chat with a JSON object. A text that cannot be read is ignored.
    void ConnectCallbackHandler(const std::string& json);
    void RoomCallbackHandler(const std::string& json);
    void MessageCallbackHandler(const std::string& json);

private:
    void OnEnableDerived() override;
    void JoinRoom(ERoomType roomType, const std::string& roomName);
    ERoomType RoomTypeOf(const std::string& roomName) const;

    bool isAvailable = false;
    bool isConnected = false;
    bool hasConnected = false;
    ERoomType inRoomType = ERoomType::None;
    ERoomType tryingToJoin = ERoomType::None;
    std::unique_ptr<TarnwickChatClients> clients;
    std::string nickName;
    std::string globalRoomName;
    Delegate<OptionalText()> guildRoomNameProvider;
};

} // namespace glimmets
