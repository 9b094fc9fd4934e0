// Passes the chat's events on to the screens that show it. It keeps the current room's last lines, to bring a screen
// that opens later up to date.
#pragma once

#include "game/publisher/chat/TarnwickChat.h"
#include "game/publisher/chat/TarnwickChatMessageData.h"

namespace glimmets
{

// The class that implements it must be Tracked, as a component is.
class ITarnwickChatClient
{
public:
    virtual ~ITarnwickChatClient() = default;

    virtual void OnChatConnected() = 0;
    virtual void OnChatDisconnected() = 0;
    virtual void OnChatRoomJoined(TarnwickChat::ERoomType roomType, const std::string& roomName) = 0;
    virtual void OnChatRoomLeft(TarnwickChat::ERoomType roomType, const std::string& roomName) = 0;
    virtual void OnChatNewMessage(const TarnwickChatMessageData& message) = 0;
};

class TarnwickChatClients
{
public:
    using Client = Handle<ITarnwickChatClient>;

    TarnwickChatClients(const TarnwickChat& chat, int maxCacheSize) : chat(chat), maxCacheSize(maxCacheSize) {}

    // While the chat is connected, the client at once hears of that, of the room and of the kept lines.
    void RegisterClient(const Client& client);
    void UnregisterClient(const Client& client);
    bool IsClientRegistered(const Client& client) const;

    void NotifyAllConnected();
    void NotifyAllDisConnected();
    void NotifyAllRoomJoined(TarnwickChat::ERoomType roomType, const std::string& roomName);
    // Does nothing unless a room was joined.
    void NotifyAllRoomLeft(TarnwickChat::ERoomType roomType, const std::string& roomName);
    void NotifyAllMessageRecieved(const TarnwickChatMessageData& message);

private:
    void BriefNewClient(ITarnwickChatClient& client) const;
    void CacheMessage(const TarnwickChatMessageData& message);
    void NotifyAll(const std::function<void(ITarnwickChatClient&)>& notify) const;

    const TarnwickChat& chat;
    int maxCacheSize;
    std::vector<Client> clients;
    std::deque<TarnwickChatMessageData> messagesCache;
    OptionalText currentRoomName;
};

} // namespace glimmets
