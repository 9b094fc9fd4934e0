/*
 * Shows one purchase from the question to its result, as a small state machine whose state lives
 * in the context shared with the opener. Show prepares the texts that stay the same, and
 * DisplayState redraws everything that depends on the state, so it has to follow each change of
 * it. The popup does not start a purchase itself: a yes goes out through onConfirmed, results come
 * in through PurchaseCompleted, and onClosed tells the opener whether it succeeded. Only an
 * unfinished purchase is resumed from here.
 */
#include "game/store/ui/UIPurchaseConfirmPopup.h"

#include "game/data/Database.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/profile/tables/VirtualItemDatabaseItem.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{

/// The text keys of one state. One without a button has no key for it.
struct Face
{
    const char* title;
    const char* content;
    // Null hides the OK button, which also makes OnNavigationBack pass over it.
    const char* okButton;
    bool showsAmount;
};

// In the order of the states.
constexpr Face Faces[] = {
    {"PURCHASING_CONFIRM_TITLE", "PURCHASING_CONFIRM_TEXT", nullptr, true},
    {"PURCHASING_WAITING_TITLE", "PURCHASING_WAITING_TEXT", nullptr, true},
    {"PURCHASING_COMPLETED_TITLE", "PURCHASING_COMPLETED_TEXT", "MENU_OK", true},
    {"PURCHASING_WARNING_TITLE", "PURCHASING_WARNING_PROBLEM_TEXT", "PURCHASING_BUTTON_THANKS", false},
    {"PURCHASING_WARNING_TITLE", "PURCHASING_WARNING_CANCEL_TEXT", "PURCHASING_BUTTON_THANKS", false},
    {"PURCHASING_WARNING_TITLE", "PURCHASING_WARNING_UNFINISHED_TEXT", "PURCHASING_BUTTON_RETRY", false},
};

// Called only for a succeeded purchase, so that failed and cancelled ones do not count as items
// added.
void ReportBought(const std::string& itemId, int amount)
{
    using namespace Reporting;
    Report("item_add", {PlayerStatsZRVObject(), EconZRVObject(), MenuZRVObject(),
                        CurrencyZRVObject({itemId}, {"store"}, {amount})});
}

} // namespace

REGISTER_MENU(UIPurchaseConfirmPopup, MenuBase, "UI/Store/ConfirmPopup");

void UIPurchaseConfirmPopup::Describe(Type<UIPurchaseConfirmPopup>& type)
{
    type.Field("title", &UIPurchaseConfirmPopup::title);
    type.Field("content", &UIPurchaseConfirmPopup::content);
    type.Field("amount", &UIPurchaseConfirmPopup::amount);
    type.Field("price", &UIPurchaseConfirmPopup::price);
    type.Field("okButtonLabel", &UIPurchaseConfirmPopup::okButtonLabel);
    type.Field("okButton", &UIPurchaseConfirmPopup::okButton);
    type.Field("yesButton", &UIPurchaseConfirmPopup::yesButton);
    type.Field("noButton", &UIPurchaseConfirmPopup::noButton);
    type.Field("spinner", &UIPurchaseConfirmPopup::spinner);
    type.Method("OnYesClicked", &UIPurchaseConfirmPopup::OnYesClicked);
    type.Method("OnNoClicked", &UIPurchaseConfirmPopup::OnNoClicked);
    type.Method("OnOkClicked", &UIPurchaseConfirmPopup::OnOkClicked);
}

void UIPurchaseConfirmPopup::Show(const MenuContext&)
{
    context = ContextAs<PurchasePopupContext>();
    const auto& items = Database::Instance().GetItem<VirtualItemDatabaseItem>();
    // Worked out once here, as the item and its amount do not change while the popup is open.
    amountText = items.Get(context->itemIdBeingBought).GetLocalizedAmount(context->amountBeingBought);
    // The player sees what is paid before saying yes to it.
    priceText.clear();
    if (const std::optional<PurchaseOffer::Item>& cost = context->price)
        priceText = LocalizeUtils::GetString("PURCHASING_CONFIRM_PRICE",
                                             items.Get(cost->Id).GetLocalizedAmount(cost->Quantity));
    DisplayState();
}

void UIPurchaseConfirmPopup::DisplayState()
{
    // The state's number is the index: Failed is 3 and picks the fourth entry, the one with the
    // problem text. A new state needs an entry at the same position, or this reads the wrong one
    // or past the end.
    const Face& face = Faces[int(context->state)];
    title->SetText(LocalizeUtils::GetString(face.title));
    content->SetText(LocalizeUtils::GetString(face.content));
    amount->SetText(face.showsAmount ? amountText : "");
    amount->GetObject().SetActive(face.showsAmount);
    // The price belongs to the question only. It is also left out when the opener gave none, as
    // then priceText is empty.
    const bool showsPrice = context->state == State::Confirming && !priceText.empty();
    price->SetText(showsPrice ? priceText : "");
    price->GetObject().SetActive(showsPrice);
    okButton->SetActive(face.okButton != nullptr);
    if (face.okButton)
        okButtonLabel->SetText(LocalizeUtils::GetString(face.okButton));
    yesButton->SetActive(context->state == State::Confirming);
    noButton->SetActive(context->state == State::Confirming);
    spinner->SetActive(context->state == State::Waiting);
}

void UIPurchaseConfirmPopup::PurchaseCompleted(PurchaseOffer::EResult result)
{
    switch (result)
    {
    // Stands for no result yet. UIMerchandiseButton passes it when the popup appears before the
    // purchase has ended, and the current state must then stay as it is.
    case PurchaseOffer::EResult::Unkown:
        return;
    case PurchaseOffer::EResult::Succeeded:
        context->state = State::Succeeded;
        ReportBought(context->itemIdBeingBought, context->amountBeingBought);
        break;
    case PurchaseOffer::EResult::Canceled:
        context->state = State::Cancelled;
        break;
    case PurchaseOffer::EResult::Failed:
        context->state = State::Failed;
        break;
    case PurchaseOffer::EResult::Incomplete:
        context->state = State::Unfinished;
        break;
    }
    DisplayState();
}

void UIPurchaseConfirmPopup::OnYesClicked()
{
    context->onConfirmed();
}

// The same button closes a finished purchase and retries an unfinished one, as its label says in
// each state.
void UIPurchaseConfirmPopup::OnOkClicked()
{
    if (context->state != State::Unfinished)
        return Dismiss();
    // Set and drawn before the retry, so that a result arriving during RetryPurchase is not
    // overwritten by Waiting.
    context->state = State::Waiting;
    DisplayState();
    if (const OfferPtr offer = PurchaseOffer::OfferWaitingForPurchase())
        offer->RetryPurchase();
}

// Acts as the button on show. With OK visible it does what OK does, which for an unfinished
// purchase is a retry and not a closing. While waiting neither button is active and nothing
// happens, and a no is not accepted while an offer is still waiting for its purchase.
void UIPurchaseConfirmPopup::OnNavigationBack()
{
    if (okButton->ActiveSelf())
        OnOkClicked();
    else if (noButton->ActiveSelf() && !PurchaseOffer::OfferWaitingForPurchase())
        OnNoClicked();
}

void UIPurchaseConfirmPopup::Dismiss()
{
    // onClosed is called only if the menu manager did close the popup, so a refused closing does
    // not end the purchase for the opener.
    if (MenuManager::Instance().Close(*this, MenuManager::Options::None))
        context->onClosed(context->state == State::Succeeded);
}

} // namespace glimmets
