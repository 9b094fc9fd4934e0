// What the message client sends and receives.
#pragma once

#include "engine/core/Type.h"
#include "game/Texts.h"

namespace glimmets::Quarb
{

enum class EMessageStatus
{
    UNREAD,
    READ
};
ENUM_NAMES(EMessageStatus, UNREAD, READ)

enum class MessageType
{
    PUSH,
    PERSISTENT,
    PUSHPERSISTENT
};

struct Device
{
    static void Describe(engine::Type<Device>& type);

    OptionalText deviceID;
    OptionalText platform;
    OptionalText pushToken;
};

struct RegisterUserRequest
{
    static void Describe(engine::Type<RegisterUserRequest>& type);

    Device deviceDetail;
    OptionalText email;
    OptionalText timeZone;
};

struct GetUserInfoResponse
{
    static void Describe(engine::Type<GetUserInfoResponse>& type);

    std::vector<Device> deviceDetails;
    OptionalText email;
    OptionalText timeZone;
};

struct DeviceRequest
{
    static void Describe(engine::Type<DeviceRequest>& type);

    std::string raveDeviceId;
};

// How the services name a user of the social accounts.
inline std::string ExternalUserId(const std::string& userId)
{
    return userId + ":VIVERU";
}

struct Recipients
{
    explicit Recipients(const std::vector<std::string>& userIds);

    std::vector<std::string> recipientsList;
};

struct SendMessageRequest
{
    static void Describe(engine::Type<SendMessageRequest>& type);

    std::string startTime;
    std::string expireTime;
    std::string content;
    std::vector<std::string> recipients;
};

struct UserMessage
{
    static void Describe(engine::Type<UserMessage>& type);

    std::string content;
    std::string sender;
    std::string messageType;
    std::string messageId;
    std::string status;
    std::string sentAt;
    std::string metadata;
};

struct MessageListRequest
{
    static void Describe(engine::Type<MessageListRequest>& type);

    void AddMessageID(const std::string& id) { messageIds.push_back(id); }
    void AddMessageID(const UserMessage& message) { AddMessageID(message.messageId); }
    // Takes ids or messages.
    template <class Item>
    void AddMessageIDs(const std::vector<Item>& items)
    {
        for (const Item& item : items)
            AddMessageID(item);
    }

    std::vector<std::string> messageIds;
};

struct UpdateMessageRequest : MessageListRequest
{
    explicit UpdateMessageRequest(EMessageStatus newStatus) : status(engine::EnumName(newStatus)) {}
    static void Describe(engine::Type<UpdateMessageRequest>& type);

    std::string status;
};

struct DeleteMessageRequest : MessageListRequest
{
};

struct GetMessageResponse
{
    static void Describe(engine::Type<GetMessageResponse>& type);

    int Count() const { return messages ? static_cast<int>(messages->size()) : 0; }
    std::optional<std::vector<std::string>> GetMessageIDs() const;

    std::optional<std::vector<UserMessage>> messages;
};

} // namespace glimmets::Quarb
