// One line of chat, as the screens show it.
#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace glimmets
{

class TarnwickChatMessageData
{
public:
    TarnwickChatMessageData(const std::string& user, const std::string& message, engine::DateTime publishedTime);

    const std::string& User() const { return user; }
    const std::string& Message() const { return message; }
    // In the local zone.
    engine::DateTime PublishedTime() const { return publishedTime; }

    void SetUser(std::string value) { user = std::move(value); }
    void SetMessage(std::string value) { message = std::move(value); }
    void SetPublishedTime(engine::DateTime value) { publishedTime = value; }

private:
    std::string user;
    std::string message;
    engine::DateTime publishedTime;
};

} // namespace glimmets
