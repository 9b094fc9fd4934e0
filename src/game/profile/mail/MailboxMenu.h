/*
 * Declares the mailbox screen and the card for one message. The menu is the grid's data source,
 * giving it the number of messages, the message at an index and one template for all cards. A
 * card's tap travels back up to the menu with the message it shows.
 */
#pragma once

#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "game/profile/mail/MailboxService.h"
#include "game/ui/grids/DynamicContent.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class DynamicGrid;

/// Lists the player's mail, a card for each message, and shows the rewards of one that is collected.
class MailboxMenu : public MenuBase, public DynamicContent::IDataSource
{
public:
    static constexpr const char* MailboxHeader = "MAILBOX_HEADER";

    static void Describe(Type<MailboxMenu>& type);

    void Show(const MenuContext& context) override;
    void Close();
    /// Ignored while another message is being collected.
    void OnCollectClick(const MailDTO& message);

    int DataCount() const override { return int(mail.size()); }
    // Hands out a copy, and at() throws for an index outside the list. The type inside must stay
    // MailDTO to match the card's Cell<MailDTO>.
    std::any GetDataForIndex(int index) const override { return mail.at(size_t(index)); }
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return cardTemplate; }

private:
    void GetRewards();
    void OnDataReceived(const GetMailDataResponsePayload& payload);
    void Redraw();
    void OnCollectResponse(const MailboxService::Collected& response);

    Handle<Label> mailboxHeader;
    Handle<ScrollView> scrollView;
    Handle<DynamicGrid> dynamicGrid;
    Handle<SceneObject> cardTemplate, emptyNotice;
    // The mail last received, less the messages whose collect has been answered.
    std::vector<MailDTO> mail;
    // Holds a copy from the moment a collect is accepted until its answer comes; while it is set,
    // OnCollectClick does nothing.
    std::optional<MailDTO> mailInProgress;
};

class MailboxUICard : public DynamicContent::Cell<MailDTO>
{
public:
    static void Describe(Type<MailboxUICard>& type);

    // The card finds its menu among its parents, so it must be placed below a MailboxMenu.
    void OnClick() { GetComponentInParent<MailboxMenu>()->OnCollectClick(item); }

private:
    void Show(const MailDTO& message) override;

    Handle<Label> title, description, collect;
};

} // namespace glimmets
