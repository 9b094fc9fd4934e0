/*
 * Fetches the player's mail, keeps it in a list that the grid draws from, and collects one message
 * at a time. A card's tap goes through OnCollectClick to the mailbox service, and
 * OnCollectResponse then removes the message, redraws and opens either the reward list or an error
 * popup. mailInProgress links the two steps and turns away further taps in between.
 */
#include "game/profile/mail/MailboxMenu.h"

#include "game/battle/results/PostBattleController.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/profile/rewards/ui/RewardListPopup.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/SimpleMessagePopup.h"

namespace glimmets
{

namespace
{

void ShowRewardScreen(const MailDTO& message)
{
    const auto context = std::make_shared<PostBattleController::ContextData>();
    context->RewardsHeaderTag = "MAILBOX_PULL_REWARD";
    // A message without rewards counts as an empty list, and a reward that the factory cannot make
    // is skipped.
    for (const RewardedDTO& rewarded : message.rewards.value_or(std::vector<RewardedDTO>()))
        if (RewardPtr reward = RewardFactory::Create({rewarded.id, rewarded.amount}, ERewardSource::MailboxReward))
            context->RewardsToShow.push_back(std::move(reward));
    MenuManager::Instance().Push<RewardListPopup>(context);
}

void ShowErrorPopup()
{
    const auto context = std::make_shared<SimpleMessagePopup::Context>();
    context->okOnly = true;
    context->title = LocalizeUtils::GetString("MAILBOX_ERROR_GENERIC_HEADER");
    context->message = LocalizeUtils::GetString("MAILBOX_ERROR_GENERIC_BODY");
    MenuManager::Instance().Push<SimpleMessagePopup>(context, MenuManager::Options::Animated);
}

} // namespace

REGISTER_MENU(MailboxMenu, MenuBase, "UI/Mail/Mailbox");
REGISTER_TYPE(MailboxUICard, Component);

void MailboxMenu::Describe(Type<MailboxMenu>& type)
{
    type.Field("mailboxHeader", &MailboxMenu::mailboxHeader);
    type.Field("scrollView", &MailboxMenu::scrollView);
    type.Field("dynamicGrid", &MailboxMenu::dynamicGrid);
    type.Field("cardTemplate", &MailboxMenu::cardTemplate);
    type.Field("emptyNotice", &MailboxMenu::emptyNotice);
    type.Method("Close", &MailboxMenu::Close);
}

void MailboxMenu::Show(const MenuContext&)
{
    GetRewards();
    // Shows mail held from an earlier answer while the new request runs. It has to come before the
    // notice is hidden, because Redraw sets the notice itself.
    Redraw();
    // It is too early to say that there is no mail.
    emptyNotice->SetActive(false);
}

void MailboxMenu::Close()
{
    MenuManager::Instance().Close(*this);
}

void MailboxMenu::GetRewards()
{
    NetworkManager::mailboxService()->GetMailData({this, &MailboxMenu::OnDataReceived});
}

void MailboxMenu::OnDataReceived(const GetMailDataResponsePayload& payload)
{
    // After an error or a cancelled request the old list stays, and the notice stays hidden as
    // Show left it, so a failed fetch is not shown as an empty mailbox.
    if (payload.error || !payload.MailDetails)
        return;
    mail = *payload.MailDetails;
    Redraw();
}

void MailboxMenu::Redraw()
{
    mailboxHeader->SetText(LocalizeUtils::GetString(MailboxHeader));
    emptyNotice->SetActive(mail.empty());
    dynamicGrid->ReloadData();
    scrollView->ResetPosition();
}

void MailboxMenu::OnCollectClick(const MailDTO& message)
{
    // The message is remembered only if the service took the request. A refused one never calls
    // back, so remembering it would block each later collect.
    if (!mailInProgress && NetworkManager::mailboxService()->CollectReward({{}, message.messageID},
                                                                           {this, &MailboxMenu::OnCollectResponse}))
        mailInProgress = message;
}

void MailboxMenu::OnCollectResponse(const MailboxService::Collected& response)
{
    // Takes the message out and frees the menu for the next collect in one step, before the early
    // return, so a cancelled request cannot leave it blocked. value() throws if no collect was
    // under way.
    const MailDTO message = std::exchange(mailInProgress, std::nullopt).value();
    // The player cancelled: the message stays in the list and can be tapped again.
    if (!response)
        return;
    // The message goes whenever an answer came, even one without success; success only decides
    // which popup follows.
    std::erase_if(mail, [&](const MailDTO& each) { return each.messageID == message.messageID; });
    Redraw();
    if (response->success)
        ShowRewardScreen(message);
    else
        ShowErrorPopup();
}

void MailboxUICard::Describe(Type<MailboxUICard>& type)
{
    type.Field("title", &MailboxUICard::title);
    type.Field("description", &MailboxUICard::description);
    type.Field("collect", &MailboxUICard::collect);
    type.Method("OnClick", &MailboxUICard::OnClick);
}

void MailboxUICard::Show(const MailDTO& message)
{
    title->SetText(message.getHeaderText());
    description->SetText(message.getBodyText());
    collect->SetText(LocalizeUtils::GetString("MAILBOX_BUTTON_COLLECT"));
}

} // namespace glimmets
