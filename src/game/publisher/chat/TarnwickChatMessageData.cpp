#include "game/publisher/chat/TarnwickChatMessageData.h"

namespace glimmets
{

// TODO(wire): pass the user and the message through LanguageFilterDatabaseItem::Filter
TarnwickChatMessageData::TarnwickChatMessageData(const std::string& user, const std::string& message,
                                                 engine::DateTime publishedTime)
    : user(user), message(message), publishedTime(publishedTime)
{
}

} // namespace glimmets
