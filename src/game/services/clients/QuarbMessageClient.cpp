/*
 * Turns calls about devices, users and messages into JSON requests under "messages/", sent through
 * the session's HTTPClient. The three send methods differ in path and lifetime and meet in
 * SendMessage, which formats the times and builds the request. The two methods that change
 * existing messages build theirs in WithIds, which refuses an empty list of ids.
 */
#include "game/services/clients/QuarbMessageClient.h"

#include "engine/core/Clock.h"
#include "engine/io/Digest.h"
#include "game/services/QuarbErrors.h"

namespace glimmets::Quarb
{
namespace
{

using namespace engine;

// Takes the request by value, so the ids are added to its own copy. It runs while the arguments of
// SendRequestPostJson are being evaluated, so when it throws nothing has been sent and onReply is
// not called.
template <class Request>
Json WithIds(Request request, const std::vector<std::string>& messageIds)
{
    if (messageIds.empty())
        throw QuarbClientException(EClientErrorCode::InvalidParameters);
    request.AddMessageIDs(messageIds);
    return ToJson(request);
}

} // namespace

QuarbMessageClient::QuarbMessageClient(const std::string& messageServiceUrl, const std::string& credentials,
                                       HTTPClient& gameServerHTTPClient)
    : msgHTTPClient(messageServiceUrl), gameServerHTTPClient(gameServerHTTPClient)
{
    // HTTP Basic authentication expects the scheme word, a space and then the Base64 form of
    // "user:password".
    msgHTTPClient.AddHeader("Authorization", "Basic " + btoa(credentials));
}

void QuarbMessageClient::registerUser(const OptionalText& email, const OptionalText& timeZone,
                                      const OptionalText& deviceId, const OptionalText& platform,
                                      const OptionalText& pushToken, OnServerReply onReply)
{
    // The device's three values form the nested first part of the record, so the order differs
    // from the parameters. All five have the same type, so a swapped pair would still compile.
    gameServerHTTPClient.SendRequestPostJson(
        "messages/user", ToJson(RegisterUserRequest{{deviceId, platform, pushToken}, email, timeZone}), onReply);
}

void QuarbMessageClient::getUserInfo(OnGetUserInfoReply onReply)
{
    // The same path as registerUser, told apart by GET instead of POST.
    gameServerHTTPClient.SendRequestGet("messages/user", ReadRecord(onReply));
}

void QuarbMessageClient::deleteDevice(const std::string& deviceId, OnServerReply onReply)
{
    gameServerHTTPClient.SendRequestPostJson("messages/deletedevice", ToJson(DeviceRequest{deviceId}), onReply);
}

void QuarbMessageClient::sendPush(const std::string& content, const Recipients& recipients, OnServerReply onReply)
{
    // The clock is read once, so that start and expiry are exactly one day apart. A push sent at
    // 10:00 UTC on the 1st expires at 10:00 UTC on the 2nd.
    const DateTime now = Clock::UtcNow();
    SendMessage("messages/send/push", content, recipients, now, now.AddDays(1), onReply);
}

void QuarbMessageClient::sendPersistent(const std::string& content, const Recipients& recipients, DateTime startTime,
                                        DateTime expireTime, OnServerReply onReply)
{
    SendMessage("messages/send/persistent", content, recipients, startTime, expireTime, onReply);
}

void QuarbMessageClient::sendPushPersistent(const std::string& content, const Recipients& recipients,
                                            DateTime startTime, DateTime expireTime, OnServerReply onReply)
{
    SendMessage("messages/send/pushpersistent", content, recipients, startTime, expireTime, onReply);
}

void QuarbMessageClient::getInbox(OnGetMessage onReply)
{
    gameServerHTTPClient.SendRequestGet("messages/inbox", ReadRecord(onReply));
}

void QuarbMessageClient::markAsRead(const std::vector<std::string>& messageIds, OnServerReply onReply)
{
    gameServerHTTPClient.SendRequestPostJson("messages/updatemessage",
                                             WithIds(UpdateMessageRequest(EMessageStatus::READ), messageIds), onReply);
}

void QuarbMessageClient::deleteMessages(const std::vector<std::string>& messageIds, OnServerReply onReply)
{
    gameServerHTTPClient.SendRequestPostJson("messages/deletemessage", WithIds(DeleteMessageRequest(), messageIds),
                                             onReply);
}

// Plain Base64 of the bytes given: "a:b" becomes "YTpi". This is an encoding that anyone can
// reverse, not encryption.
std::string QuarbMessageClient::btoa(std::string_view text)
{
    return Digest::ToBase64(text);
}

std::string QuarbMessageClient::FormatTime(DateTime time)
{
    // The time is moved to UTC before it is written, so 14:00 in a zone two hours ahead goes out
    // as 12:00.
    return time.ToUniversalTime().ToString(DateTime::WireFormat);
}

void QuarbMessageClient::SendMessage(const char* path, const std::string& content, const Recipients& recipients,
                                     DateTime startTime, DateTime expireTime, OnServerReply onReply)
{
    // Both times and the content are text by now, so the order of these initialisers must follow
    // the record's members. The compiler would not notice a swap.
    const SendMessageRequest request{FormatTime(startTime), FormatTime(expireTime), content, recipients.recipientsList};
    gameServerHTTPClient.SendRequestPostJson(path, ToJson(request), onReply);
}

} // namespace glimmets::Quarb
