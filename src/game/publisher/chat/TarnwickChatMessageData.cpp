/*
 * Passes a chat line's user name and text through the language filter as the line is built; the
 * setters store their values as given.
 */
#include "game/publisher/chat/TarnwickChatMessageData.h"

#include "game/social/chat/LanguageFilterDatabaseItem.h"

namespace glimmets
{

TarnwickChatMessageData::TarnwickChatMessageData(const std::string& user, const std::string& message,
                                                 engine::DateTime publishedTime)
    : user(LanguageFilterDatabaseItem::Masked(user)), message(LanguageFilterDatabaseItem::Masked(message)),
      publishedTime(publishedTime)
{
}

} // namespace glimmets
