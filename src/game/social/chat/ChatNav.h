#pragma once

#include "engine/widgets/text/Label.h"
#include "game/publisher/chat/TarnwickChatClients.h"

namespace glimmets
{

/// The strip at the foot of the hub that shows the latest lines of chat, and opens the chat screen.
class ChatNav : public Component, public ITarnwickChatClient
{
public:
    static void Describe(Type<ChatNav>& type);

    void OnTouched();

    void OnChatConnected() override { Refresh(); }
    void OnChatDisconnected() override { Refresh(); }
    void OnChatRoomJoined(TarnwickChat::ERoomType, const std::string&) override { Refresh(); }
    void OnChatRoomLeft(TarnwickChat::ERoomType, const std::string&) override { Refresh(); }
    void OnChatNewMessage(const TarnwickChatMessageData& message) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void ShowMessage(const std::string& text);

    /// The newest first.
    std::vector<Handle<Label>> messageLabels;
    /// Shown while there are no lines.
    Handle<SceneObject> emptyHint;
    /// In unscaled seconds.
    double shownAt = 0;
};

} // namespace glimmets
