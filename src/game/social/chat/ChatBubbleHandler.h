#pragma once

#include "engine/widgets/text/Label.h"
#include "game/foundation/TimerUpdater.h"
#include "game/publisher/chat/TarnwickChatMessageData.h"
#include "game/ui/grids/DynamicContent.h"

namespace glimmets
{

/// One line of chat in the room's list, as tall as its text needs.
class ChatBubbleHandler : public Component, public DynamicContent::ICellHandler
{
public:
    static void Describe(Type<ChatBubbleHandler>& type);

    std::any Context() const override { return message ? std::any(*message) : std::any(); }
    void SetContext(const std::any& data) override;
    Vector2 GetSizeForContext(const std::any& data) const override;

private:
    void Update() override;

    Handle<Label> messageLabel;
    Handle<Label> playerNameLabel;
    Handle<Label> timeStampLabel;
    Handle<Widget> boundaries;
    /// By how much the cell is wider and taller than its text.
    Vector2 textInset;
    std::optional<TarnwickChatMessageData> message;
    std::optional<TimerUpdater> timerUpdater;
};

} // namespace glimmets
