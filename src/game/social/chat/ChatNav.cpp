#include "game/social/chat/ChatNav.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "game/social/chat/ChatRoomMenuHandler.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(ChatNav);

void ChatNav::Describe(Type<ChatNav>& type)
{
    type.Field("messageLabels", &ChatNav::messageLabels);
    type.Field("emptyHint", &ChatNav::emptyHint);
    type.Method("OnTouched", &ChatNav::OnTouched);
}

void ChatNav::OnEnable()
{
    shownAt = Time::PreciseUnscaledNow();
    // A scene without a server has no chat.
    if (!TarnwickChat::Exists())
        return;
    Refresh();
    TarnwickChat::Instance().Clients().RegisterClient(this);
}

void ChatNav::OnDisable()
{
    if (TarnwickChat::Exists())
        TarnwickChat::Instance().Clients().UnregisterClient(this);
}

void ChatNav::OnTouched()
{
    // The strip comes up where the results had their Next.
    if (!TarnwickChat::Exists() || UIButton::IsStrayDoubleTap(shownAt))
        return;
    // The chat wants no bars: the strip can be tapped over a popup, such as the gear list over a hero's page, and a
    // screen left showing behind that popup would keep its bars over the chat's own line.
    MenuManager& menus = MenuManager::Instance();
    menus.Push<ChatRoomMenuHandler>({}, menus.OptionsOverPopups());
}

void ChatNav::OnChatNewMessage(const TarnwickChatMessageData& message)
{
    ShowMessage(Format("[{0}]: {1}", message.User(), message.Message()));
}

void ChatNav::Refresh()
{
    for (const Handle<Label>& label : messageLabels)
        label->SetText("");
    emptyHint->SetActive(true);
    if (TarnwickChat::Instance().InRoomType() == TarnwickChat::ERoomType::None)
        ShowMessage(TarnwickChat::Instance().StatusMessage());
}

void ChatNav::ShowMessage(const std::string& text)
{
    emptyHint->SetActive(false);
    std::string line = text;
    for (const Handle<Label>& label : messageLabels)
    {
        std::string older = label->Text();
        label->SetText(std::exchange(line, std::move(older)));
    }
}

} // namespace glimmets
