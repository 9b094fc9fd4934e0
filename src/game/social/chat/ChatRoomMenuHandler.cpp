#include "game/social/chat/ChatRoomMenuHandler.h"

#include "engine/core/Clock.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/GlimmetServer.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/social/chat/ChatSettings.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/ui/UIUtils.h"

namespace glimmets
{
namespace
{

constexpr const char* inGuildPropertyName = "GuildAvailable";
constexpr const char* inRoomTypePropertyName = "RoomType";
// How near the newest lines the view must rest to count as showing them, in units.
constexpr float newestSlack = 8;

const ChatSettings& Configuration()
{
    return Database::Instance().GetItem<ChatSettings>();
}

} // namespace

REGISTER_MENU(ChatRoomMenuHandler, MenuBase, "UI/Chat/ChatRoom");

void ChatRoomMenuHandler::Describe(Type<ChatRoomMenuHandler>& type)
{
    type.Field("prefabs", &ChatRoomMenuHandler::prefabs);
    type.Field("dynamicGrid", &ChatRoomMenuHandler::dynamicGrid);
    type.Field("statusLabel", &ChatRoomMenuHandler::statusLabel);
    type.Field("chatButtonGroup", &ChatRoomMenuHandler::chatButtonGroup);
    type.Field("chatKeyboard", &ChatRoomMenuHandler::chatKeyboard);
    type.Field("globalTab", &ChatRoomMenuHandler::globalTab);
    type.Field("guildTab", &ChatRoomMenuHandler::guildTab);
    type.Field("tabButtonKinetry", &ChatRoomMenuHandler::tabButtonKinetry);
    type.Method("OnClosePressed", &ChatRoomMenuHandler::OnClosePressed);
    type.Method("OnGlobalTabClicked", &ChatRoomMenuHandler::OnGlobalTabClicked);
    type.Method("OnGuildTabClicked", &ChatRoomMenuHandler::OnGuildTabClicked);
    type.Method("OnSubmit", &ChatRoomMenuHandler::OnSubmit);
}

void ChatRoomMenuHandler::BubblePrefabs::Describe(Type<BubblePrefabs>& type)
{
    type.Field("Self", &BubblePrefabs::Self);
    type.Field("Other", &BubblePrefabs::Other);
    type.Field("System", &BubblePrefabs::System);
}

void ChatRoomMenuHandler::Show(const MenuContext&)
{
    currentRoomName.reset();
    ClearMessages();
    // A player who has left their guild, or lost it, is no longer heard in its room.
    TarnwickChat::Instance().LeaveGuildRoomIfGone();
    SetStatus();
    TarnwickChat::Instance().Clients().RegisterClient(this);
    ShowNewest();
}

MenuContext ChatRoomMenuHandler::Hide()
{
    TarnwickChat::Instance().Clients().UnregisterClient(this);
    chatKeyboard->Hide();
    return MenuBase::Hide();
}

void ChatRoomMenuHandler::OnChatRoomJoined(ERoomType roomType, const std::string& roomName)
{
    currentRoomName = roomName;
    SetStatus();
    SetTabButtonState(roomType);
}

void ChatRoomMenuHandler::OnChatRoomLeft(ERoomType, const std::string&)
{
    ClearMessages();
    currentRoomName.reset();
    SetStatus();
}

void ChatRoomMenuHandler::OnChatNewMessage(const TarnwickChatMessageData& message)
{
    const bool followNewest = ShowsNewest();
    const std::optional<float> newestStart =
        dynamicGrid->CellsCount() > 0 ? std::optional(dynamicGrid->GetCellRect(0).y) : std::nullopt;
    inbox.push_front(message);
    if (std::ssize(inbox) > std::max(Configuration().MaxCachedMessages(), 1))
        inbox.pop_back();
    dynamicGrid->ReloadData();
    const Handle<ScrollView> view = dynamicGrid->GetComponentInParent<ScrollView>();
    if (!view || !newestStart || dynamicGrid->CellsCount() < 2)
        return ShowNewest();
    // Left where it is, a list at its newest shows the new line too: a wheel turned this frame still moves it.
    if (followNewest)
    {
        if (view->CurrentMomentum() == Vector2::zero)
            ShowNewest();
        return;
    }
    // A player scrolled up to read keeps the lines they read where they are, though the new line pushes them up.
    const float pushedBy = dynamicGrid->GetCellRect(1).y - *newestStart;
    view->MoveRelative({0, -pushedBy, 0});
    view->RestrictWithinBounds(true);
}

Handle<SceneObject> ChatRoomMenuHandler::GetPrefabForDataIndex(int index) const
{
    const std::string& sender = inbox.at(index).User();
    if (sender == NetworkManager::GameServer()->UserDisplayName())
        return prefabs.Self;
    return sender == Configuration().SystemNickname() ? prefabs.System : prefabs.Other;
}

void ChatRoomMenuHandler::OnSubmit()
{
    if (chatKeyboard->Text.empty() || !currentRoomName)
        return;
    // A line that did not go out stays in the box, to be sent again once the chat is back.
    if (!TrySend(chatKeyboard->Text))
        return ShowNotSent();
    chatKeyboard->Text.clear();
    ShowNewest();
}

bool ChatRoomMenuHandler::TrySend(const std::string& text)
{
    TarnwickChat& chat = TarnwickChat::Instance();
    if (!chat.IsConnected())
        return false;
    try
    {
        chat.Send(text);
        return true;
    }
    catch (const IoError&)
    {
        return false;
    }
}

void ChatRoomMenuHandler::ShowNotSent()
{
    const std::string notice = LocalizeUtils::GetString("CHAT_NOT_SENT");
    // Told once, however often the player tries while offline.
    if (!inbox.empty() && inbox.front().User() == Configuration().SystemNickname() && inbox.front().Message() == notice)
        return ShowNewest();
    OnChatNewMessage(TarnwickChatMessageData(Configuration().SystemNickname(), notice, Clock::Now()));
    ShowNewest();
}

void ChatRoomMenuHandler::OnGuildTabClicked()
{
    // Before the guilds open, the tab says what opens them, as the hub's guild button does.
    if (Game::user() && Game::user()->GetInventoryAmount(RewardFactory::INVENTORY_COMPLETED_MAP1) == 0)
        return UIUtils::ShowMessage(LocalizeUtils::GetString("LANDING_GUILDS"),
                                    LocalizeUtils::GetString("LANDING_GUILDS_LOCKED"));
    SwitchTo(ERoomType::Guild);
}

void ChatRoomMenuHandler::SwitchTo(ERoomType roomType)
{
    TarnwickChat& chat = TarnwickChat::Instance();
    if (chat.InRoomType() == ERoomType::None)
        return;
    if (roomType == ERoomType::Global)
        chat.JoinGlobalRoom();
    else if (!chat.JoinGuildRoom())
        return;
    ClearMessages();
    SetTabButtonState(roomType);
    SetStatus();
}

void ChatRoomMenuHandler::SetTabButtonState(ERoomType selected)
{
    tabButtonKinetry->SetBool(inGuildPropertyName, NetworkManager::GuildsServer()->IsInGuild());
    tabButtonKinetry->SetInteger(inRoomTypePropertyName, static_cast<int>(selected));
    globalTab->SetIsEnabled(selected == ERoomType::Guild);
    guildTab->SetIsEnabled(selected == ERoomType::Global);
}

void ChatRoomMenuHandler::SetStatus()
{
    const bool isInRoom = TarnwickChat::Instance().InRoomType() != ERoomType::None;
    statusLabel->GetObject().SetActive(!isInRoom);
    statusLabel->SetText(TarnwickChat::Instance().StatusMessage());
    chatButtonGroup->SetActive(isInRoom);
}

void ChatRoomMenuHandler::ClearMessages()
{
    inbox.clear();
    dynamicGrid->ReloadData();
    ShowNewest();
}

bool ChatRoomMenuHandler::ShowsNewest() const
{
    const Handle<ScrollView> view = dynamicGrid->GetComponentInParent<ScrollView>();
    // The newest line is at the bottom; a finger on the list holds it where it is.
    return view && !view->IsDragging() && view->ViewRect().y - view->ContentBounds().y <= newestSlack;
}

void ChatRoomMenuHandler::ShowNewest()
{
    if (const Handle<ScrollView> view = dynamicGrid->GetComponentInParent<ScrollView>())
        view->ResetPosition();
}

} // namespace glimmets
