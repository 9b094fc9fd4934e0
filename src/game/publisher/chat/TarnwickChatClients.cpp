/*
 * Fans each chat event out to the registered clients and replays the present state to a client
 * that registers late. The room name and the cached lines feed that replay: joining sets the name,
 * leaving clears both, and a message is cached before it is passed on. The connection and the room
 * type are not kept here but read from the chat when a client is briefed.
 */
#include "game/publisher/chat/TarnwickChatClients.h"

namespace glimmets
{

void TarnwickChatClients::RegisterClient(const Client& client)
{
    clients.push_back(client);
    BriefNewClient(*client);
}

void TarnwickChatClients::UnregisterClient(const Client& client)
{
    // Registering does not check for duplicates, so a client registered twice hears everything
    // twice, and this takes out one entry at a time. An unknown client changes nothing.
    if (const auto found = std::find(clients.begin(), clients.end(), client); found != clients.end())
        clients.erase(found);
}

bool TarnwickChatClients::IsClientRegistered(const Client& client) const
{
    return std::find(clients.begin(), clients.end(), client) != clients.end();
}

void TarnwickChatClients::NotifyAllConnected()
{
    NotifyAll(&ITarnwickChatClient::OnChatConnected);
}

void TarnwickChatClients::NotifyAllDisConnected()
{
    NotifyAll(&ITarnwickChatClient::OnChatDisconnected);
}

void TarnwickChatClients::NotifyAllRoomJoined(TarnwickChat::ERoomType roomType, const std::string& roomName)
{
    currentRoomName = roomName;
    NotifyAll([&](ITarnwickChatClient& client) { client.OnChatRoomJoined(roomType, roomName); });
}

void TarnwickChatClients::NotifyAllRoomLeft(TarnwickChat::ERoomType roomType, const std::string& roomName)
{
    if (!currentRoomName)
        return;
    // The state is cleared before anyone is told, so a client that registers from within this
    // callback is not briefed with the old room's lines.
    currentRoomName.reset();
    messagesCache.clear();
    NotifyAll([&](ITarnwickChatClient& client) { client.OnChatRoomLeft(roomType, roomName); });
}

void TarnwickChatClients::NotifyAllMessageRecieved(const TarnwickChatMessageData& message)
{
    // Cached first: a client that registers while this line is handed out is missing from the
    // copied list, but finds the line in its briefing.
    CacheMessage(message);
    NotifyAll([&](ITarnwickChatClient& client) { client.OnChatNewMessage(message); });
}

void TarnwickChatClients::BriefNewClient(ITarnwickChatClient& client) const
{
    if (!chat.IsConnected())
        return;
    client.OnChatConnected();
    if (chat.InRoomType() != TarnwickChat::ERoomType::None)
        client.OnChatRoomJoined(chat.InRoomType(), currentRoomName.value_or(""));
    for (const TarnwickChatMessageData& message : messagesCache)
        client.OnChatNewMessage(message);
}

void TarnwickChatClients::CacheMessage(const TarnwickChatMessageData& message)
{
    messagesCache.push_back(message);
    // With a limit of 2, adding C to A and B drops A. A limit of 0 drops the new line too, and the
    // empty check ends the loop when the limit is negative.
    while (!messagesCache.empty() && std::ssize(messagesCache) > maxCacheSize)
        messagesCache.pop_front();
}

void TarnwickChatClients::NotifyAll(const std::function<void(ITarnwickChatClient&)>& notify) const
{
    // A copy, as a client may close itself or open another.
    for (const Client& client : std::vector(clients))
        if (client)
            notify(*client);
}

} // namespace glimmets
