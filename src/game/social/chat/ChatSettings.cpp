/*
 * Maps the chat's configuration keys to the fields of the DTO and registers `ChatSettings` as a
 * database item, which the chat screen fetches by type.
 */
#include "game/social/chat/ChatSettings.h"

namespace glimmets
{

void ChatSettingsDTO::Describe(Type<ChatSettingsDTO>& type)
{
    type.Field("host", &ChatSettingsDTO::host);
    type.Field("port", &ChatSettingsDTO::port);
    type.Field("domain", &ChatSettingsDTO::domain);
    type.Field("gameName", &ChatSettingsDTO::gameName);
    type.Field("systemNickname", &ChatSettingsDTO::systemNickname);
    type.Field("maxCachedMessages", &ChatSettingsDTO::maxCachedMessages);
}

REGISTER_DATABASE_ITEM(ChatSettings);

} // namespace glimmets
