/*
 * Holds the chat's connection details and display settings, read through getters on the parsed
 * record.
 */
#pragma once

#include "game/data/JsonDatabaseItems.h"

namespace glimmets
{

struct ChatSettingsDTO
{
    static void Describe(Type<ChatSettingsDTO>& type);

    /// Empty for the game server itself.
    std::string host;
    int port = 0;
    std::string domain;
    std::string gameName;
    // A message from this name gets the system bubble, and the chat screen signs its own "not
    // sent" notice with it.
    std::string systemNickname;
    // The chat screen raises this to at least 1, so the default of 0 still keeps one line.
    int maxCachedMessages = 0;
};

/// Where the chat is, from the backend's configuration.
class ChatSettings : public JsonAmbervaultConfigDatabaseItem<ChatSettingsDTO>
{
public:
    ChatSettings() : JsonAmbervaultConfigDatabaseItem("ChatSettings") {}

    const std::string& Host() const { return ParsedData().host; }
    int Port() const { return ParsedData().port; }
    const std::string& Domain() const { return ParsedData().domain; }
    const std::string& GameName() const { return ParsedData().gameName; }
    const std::string& SystemNickname() const { return ParsedData().systemNickname; }
    int MaxCachedMessages() const { return ParsedData().maxCachedMessages; }
};

} // namespace glimmets
