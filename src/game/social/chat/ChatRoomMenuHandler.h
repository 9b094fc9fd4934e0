#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/text/Label.h"
#include "game/publisher/chat/TarnwickChatClients.h"
#include "game/social/chat/ChatKeyboard.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

/// The chat screen, with a tab for the global room and one for the guild's.
class ChatRoomMenuHandler : public MenuBase, public DynamicContent::IDataSource, public ITarnwickChatClient
{
public:
    static void Describe(Type<ChatRoomMenuHandler>& type);

    using ERoomType = TarnwickChat::ERoomType;

    struct BubblePrefabs
    {
        static void Describe(Type<BubblePrefabs>& type);

        Handle<SceneObject> Self;
        Handle<SceneObject> Other;
        Handle<SceneObject> System;
    };

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;

    void OnChatConnected() override { SetStatus(); }
    void OnChatDisconnected() override { SetStatus(); }
    void OnChatRoomJoined(ERoomType roomType, const std::string& roomName) override;
    void OnChatRoomLeft(ERoomType roomType, const std::string& roomName) override;
    void OnChatNewMessage(const TarnwickChatMessageData& message) override;

    int DataCount() const override { return static_cast<int>(inbox.size()); }
    std::any GetDataForIndex(int index) const override { return inbox.at(index); }
    Handle<SceneObject> GetPrefabForDataIndex(int index) const override;

    void OnClosePressed() { OnNavigationBack(); }
    void OnGlobalTabClicked() { SwitchTo(ERoomType::Global); }
    void OnGuildTabClicked();
    void OnSubmit();

private:
    /// False when the line could not go out, as when the chat is offline.
    static bool TrySend(const std::string& text);
    void ShowNotSent();
    void SwitchTo(ERoomType roomType);
    void SetTabButtonState(ERoomType selected);
    void SetStatus();
    void ClearMessages();
    /// Whether the view rests on the newest lines, which new lines then join in view.
    bool ShowsNewest() const;
    void ShowNewest();

    BubblePrefabs prefabs;
    Handle<DynamicGrid> dynamicGrid;
    Handle<Label> statusLabel;
    Handle<SceneObject> chatButtonGroup;
    Handle<ChatKeyboard> chatKeyboard;
    Handle<UIButton> globalTab;
    Handle<UIButton> guildTab;
    Handle<Animator> tabButtonKinetry;
    /// The newest first.
    std::deque<TarnwickChatMessageData> inbox;
    OptionalText currentRoomName;
};

} // namespace glimmets
