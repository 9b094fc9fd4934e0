// The exchange that follows the login to the game server.
#pragma once

#include "game/net/services/ScheduledEvent.h"
#include "game/net/transactions/ITransaction.h"

namespace glimmets
{

struct HelloRequest : TransactionRequestBase
{
    static void Describe(Type<HelloRequest>& type);

    std::string clientVersionId;
    std::string authToken;
};

// The numbers and the flag have defaults, so a response that nothing has filled in yet reads as
// zero and false, with empty texts and no events.
struct HelloResponse : TransactionResponseBase
{
    static void Describe(Type<HelloResponse>& type);

    std::string serverVersion;
    std::string currentClientVersion;
    bool isClientUpdateRequired = false;
    std::string clientUpdateUrl;
    std::string displayName;
    std::string chatAuthToken;
    std::string chatRoomInstanceName;
    std::string awardType;
    std::string sessionId;
    int sessionKey = 0;
    // Kept as text, so whoever needs it as a time has to parse it first.
    std::string serverTimeUtc;
    std::vector<ScheduledEvent> events;
    std::string liberationNationID;
    int guildID = 0;
    std::string guildChatNamespace;
    int maxGuildMembers = 0;
    int unreadMailCount = 0;
    std::string cdnRootUrl;
};

} // namespace glimmets
