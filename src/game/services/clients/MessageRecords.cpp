#include "game/services/clients/MessageRecords.h"

namespace glimmets::Quarb
{

void Device::Describe(engine::Type<Device>& type)
{
    type.Field("deviceID", &Device::deviceID);
    type.Field("platform", &Device::platform);
    type.Field("pushToken", &Device::pushToken);
}

void RegisterUserRequest::Describe(engine::Type<RegisterUserRequest>& type)
{
    type.Field("deviceDetail", &RegisterUserRequest::deviceDetail);
    type.Field("email", &RegisterUserRequest::email);
    type.Field("timeZone", &RegisterUserRequest::timeZone);
}

void GetUserInfoResponse::Describe(engine::Type<GetUserInfoResponse>& type)
{
    type.Field("deviceDetails", &GetUserInfoResponse::deviceDetails);
    type.Field("email", &GetUserInfoResponse::email);
    type.Field("timeZone", &GetUserInfoResponse::timeZone);
}

void DeviceRequest::Describe(engine::Type<DeviceRequest>& type)
{
    type.Field("raveDeviceId", &DeviceRequest::raveDeviceId);
}

Recipients::Recipients(const std::vector<std::string>& userIds)
{
    std::ranges::transform(userIds, std::back_inserter(recipientsList), ExternalUserId);
}

void SendMessageRequest::Describe(engine::Type<SendMessageRequest>& type)
{
    type.Field("startTime", &SendMessageRequest::startTime);
    type.Field("expireTime", &SendMessageRequest::expireTime);
    type.Field("content", &SendMessageRequest::content);
    type.Field("recipients", &SendMessageRequest::recipients);
}

void UserMessage::Describe(engine::Type<UserMessage>& type)
{
    type.Field("content", &UserMessage::content);
    type.Field("sender", &UserMessage::sender);
    type.Field("messageType", &UserMessage::messageType);
    type.Field("messageId", &UserMessage::messageId);
    type.Field("status", &UserMessage::status);
    type.Field("sentAt", &UserMessage::sentAt);
    type.Field("metadata", &UserMessage::metadata);
}

void MessageListRequest::Describe(engine::Type<MessageListRequest>& type)
{
    type.Field("messageIds", &MessageListRequest::messageIds);
}

void UpdateMessageRequest::Describe(engine::Type<UpdateMessageRequest>& type)
{
    type.Base<MessageListRequest>();
    type.Field("status", &UpdateMessageRequest::status);
}

void GetMessageResponse::Describe(engine::Type<GetMessageResponse>& type)
{
    type.Field("messages", &GetMessageResponse::messages);
}

std::optional<std::vector<std::string>> GetMessageResponse::GetMessageIDs() const
{
    if (!messages)
        return std::nullopt;
    MessageListRequest list;
    list.AddMessageIDs(*messages);
    return list.messageIds;
}

} // namespace glimmets::Quarb
