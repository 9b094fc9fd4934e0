/*
 * Fills one chat cell from a message and works out how tall it must be. `SetContext` keeps the
 * message, sizes the cell through `GetSizeForContext` and starts a timer from the publishing time.
 * `Update` then rewrites the age label whenever the timer's own `Update` returns true.
 */
#include "game/social/chat/ChatBubbleHandler.h"

#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

REGISTER_TYPE(ChatBubbleHandler);

void ChatBubbleHandler::Describe(Type<ChatBubbleHandler>& type)
{
    type.Field("messageLabel", &ChatBubbleHandler::messageLabel);
    type.OptionalField("playerNameLabel", &ChatBubbleHandler::playerNameLabel);
    type.Field("timeStampLabel", &ChatBubbleHandler::timeStampLabel);
    type.Field("boundaries", &ChatBubbleHandler::boundaries);
    type.Field("textInset", &ChatBubbleHandler::textInset);
}

void ChatBubbleHandler::SetContext(const std::any& data)
{
    message = std::any_cast<TarnwickChatMessageData>(data);
    if (playerNameLabel)
        playerNameLabel->SetText(message->User());
    messageLabel->SetText(message->Message());
    boundaries->SetSize(GetSizeForContext(data));
    timeStampLabel->SetText("");
    timerUpdater.emplace(message->PublishedTime().ToUniversalTime(), TimerUpdater::Direction::TimeStamp,
                         TimerUpdater::Format::Compact2);
    // Fills in the age at once, as the label was blanked just above.
    Update();
}

Vector2 ChatBubbleHandler::GetSizeForContext(const std::any& data) const
{
    // Measures with the visible label itself, so its text is put back afterwards. With a width of
    // 300 and an inset of 20 by 12, the text is measured at 280, and a height of 40.3 gives 41 +
    // 12 = 53.
    const std::string shown = messageLabel->Text();
    messageLabel->SetText(std::any_cast<const TarnwickChatMessageData&>(data).Message());
    const float textHeight = messageLabel->ContentSize(boundaries->size.x - textInset.x).y;
    messageLabel->SetText(shown);
    return {boundaries->size.x, std::ceil(textHeight) + textInset.y};
}

void ChatBubbleHandler::Update()
{
    if (!timerUpdater || !timerUpdater->Update())
        return;
    const std::string age = timerUpdater->Text();
    timeStampLabel->SetText(age.empty() ? "" : LocalizeUtils::GetString("CHAT_TIMESTAMP_AGO", age));
}

} // namespace glimmets
