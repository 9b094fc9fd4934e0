// Registers the player's device with the message service, and sends and reads messages between players. Its requests
// go through the session, which passes them on.
#pragma once

#include "engine/core/DateTime.h"
#include "game/services/RecordReply.h"
#include "game/services/clients/MessageRecords.h"

namespace glimmets::Quarb
{

using OnGetMessage = OnRecord<GetMessageResponse>;
using OnGetUserInfoReply = OnRecord<GetUserInfoResponse>;

class QuarbMessageClient
{
public:
    // `credentials` is "user:password".
    QuarbMessageClient(const std::string& messageServiceUrl, const std::string& credentials,
                       HTTPClient& gameServerHTTPClient);

    void registerUser(const OptionalText& email, const OptionalText& timeZone, const OptionalText& deviceId,
                      const OptionalText& platform, const OptionalText& pushToken, OnServerReply onReply);
    void getUserInfo(OnGetUserInfoReply onReply);
    void deleteDevice(const std::string& deviceId, OnServerReply onReply);

    // A push message lasts one day from now.
    void sendPush(const std::string& content, const Recipients& recipients, OnServerReply onReply);
    void sendPersistent(const std::string& content, const Recipients& recipients, engine::DateTime startTime,
                        engine::DateTime expireTime, OnServerReply onReply);
    void sendPushPersistent(const std::string& content, const Recipients& recipients, engine::DateTime startTime,
                            engine::DateTime expireTime, OnServerReply onReply);

    void getInbox(OnGetMessage onReply);
    // Both throw QuarbClientException when there is no id.
    void markAsRead(const std::vector<std::string>& messageIds, OnServerReply onReply);
    void deleteMessages(const std::vector<std::string>& messageIds, OnServerReply onReply);

    static std::string btoa(std::string_view text);
    static std::string FormatTime(engine::DateTime time);

private:
    void SendMessage(const char* path, const std::string& content, const Recipients& recipients,
                     engine::DateTime startTime, engine::DateTime expireTime, OnServerReply onReply);

    HTTPClient msgHTTPClient;
    HTTPClient& gameServerHTTPClient;
};

} // namespace glimmets::Quarb
