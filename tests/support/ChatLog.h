// A chat screen that writes down what it is told.
#pragma once

#include "game/publisher/chat/TarnwickChatClients.h"

namespace glimmets
{

// Turns each callback into one line, in order of arrival, so a test can compare a whole exchange
// with a single list.
struct ChatLog : Tracked, ITarnwickChatClient
{
    void OnChatConnected() override { events.push_back("connected"); }
    void OnChatDisconnected() override { events.push_back("disconnected"); }
    // The room type is left out, so rooms of different types that share a name give the same line.
    void OnChatRoomJoined(TarnwickChat::ERoomType, const std::string& room) override
    {
        events.push_back("joined " + room);
    }
    void OnChatRoomLeft(TarnwickChat::ERoomType, const std::string& room) override { events.push_back("left " + room); }
    void OnChatNewMessage(const TarnwickChatMessageData& line) override
    {
        events.push_back(line.User() + ": " + line.Message());
    }

    std::vector<std::string> events;
};

} // namespace glimmets
