/*
 * Collects what one offer gives and costs, and carries its purchase from start to result. Replies
 * about products, action sets and prices set bits in the status, and StartPurchase refuses until
 * all of them are there. A running purchase holds one slot shared by all offers until
 * FinishPurchase empties it. A real-money purchase normally passes through the billing service,
 * then takes its receipt to the backend, and is closed with the billing service last. An in-game
 * purchase needs only the backend to execute its action set.
 */
#include "game/store/PurchaseOffer.h"

#include "engine/core/Parse.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/net/version/VersionSettings.h"
#include "game/profile/User.h"
#include "game/publisher/AmbServer.h"
#include "game/publisher/backend/AmbervaultRequestException.h"
#include "game/publisher/sdk/tarnwickPurchase.h"
#include "game/publisher/sdk/tarnwickPurchaseAndroid.h"
#include "game/store/StoreReceipt.h"
#include "game/ui/buttons/ButtonLock.h"

namespace glimmets
{

namespace
{

constexpr std::string_view AddOperation = "ADD";

RunState<OfferPtr> offerWaitingForPurchase;

} // namespace

// The promo text is looked up once, here. An offer without a banner key has no text at all rather
// than an empty one.
PurchaseOffer::PurchaseOffer(const PurchaseMenuData::OfferData& entry, const PurchaseOfferData& data)
    : entry(entry), data(data),
      promoText(data.promoBannerKey.empty() ? std::nullopt
                                            : std::optional(LocalizeUtils::GetString(data.promoBannerKey)))
{
}

OfferPtr& PurchaseOffer::OfferWaitingForPurchase()
{
    return *offerWaitingForPurchase;
}

// Accepts the item on either side of the action and reads the other side as the quantity. Operands
// "gem" and "50" give 50 of "gem", and so do "50" and "gem" when the second is marked as the item.
// Without an item operand or a readable number there is no result.
std::optional<PurchaseOffer::Item> PurchaseOffer::CreateItemFromAction(const Ambervault::Action& action)
{
    const bool isItemFirst = action.operand1Type == Ambervault::Action::VirtualItemOperand;
    if (!isItemFirst && action.operand2Type != Ambervault::Action::VirtualItemOperand)
        return std::nullopt;
    const std::optional<int> quantity = TryParseInt(isItemFirst ? action.operand2 : action.operand1);
    if (!quantity)
        return std::nullopt;
    return Item{isItemFirst ? action.operand1 : action.operand2, *quantity};
}

bool PurchaseOffer::GetIntConstantFromActionSetOperandStrings(const std::string& opType, const std::string& op,
                                                              int& amount)
{
    const std::optional<int> constant = opType == "CONSTANT_INT" ? TryParseInt(op) : std::nullopt;
    // The amount is overwritten on failure too, so the return value alone tells a constant "0"
    // from text that is no number.
    amount = constant.value_or(0);
    return constant.has_value();
}

const std::string& PurchaseOffer::GetDescriptionText() const
{
    // An empty text means not looked up yet. The first call needs an item for sale, or
    // GetItemForSale throws.
    if (descriptionText.empty())
        descriptionText = LocalizeUtils::GetString(GetItemForSale(0).Id);
    return descriptionText;
}

bool PurchaseOffer::OnProductLoaded(const Product& product)
{
    if (!IsForRealMoney() || !product.defaultAction)
        return false;
    const auto& actions = product.defaultAction->actionSet.actions;
    // A product is sold only if it does exactly one thing, which is to add an item. Any other
    // leaves the offer without HasItems, and so not for sale.
    if (actions.size() != 1 || actions.front().operation != AddOperation)
        return false;
    const std::optional<Item> item = CreateItemFromAction(actions.front());
    if (!item)
        return false;
    itemsForSale.push_back(*item);
    status |= HasItems;
    return true;
}

void PurchaseOffer::OnActionSetLoaded(const ActionSet& actionSet)
{
    // An in-game offer needs at least one action that gives and one that takes, so a shorter set
    // cannot describe it.
    if (IsForRealMoney() || actionSet.actions.size() < 2)
        return;
    for (const Ambervault::Action& action : actionSet.actions)
    {
        const std::optional<Item> item = CreateItemFromAction(action);
        // Adding actions each contribute an item, and a subtracting one sets the price. An ADD of
        // 3 and a subtraction of 200 give one item of quantity 3, the price 200 and the status 1 +
        // 2 + 4 = 7.
        if (item && action.operation == AddOperation)
        {
            itemsForSale.push_back(*item);
            status |= HasItems;
            continue;
        }
        if (!item || action.operation != Ambervault::Action::Subtract)
            return;
        // The currency paid with is itself an inventory item, so its kind follows from the item's
        // id.
        priceCurrencyType = Wallet::GetCurrencyTypeForInventoryId(item->Id);
        if (priceCurrencyType == ECurrencyType::Invalid)
            return;
        priceCurrency = item->Id;
        price = float(item->Quantity);
        priceString = ToText(item->Quantity, "N0", LocalizeUtils::Locale());
        status |= HasPrice;
    }
}

void PurchaseOffer::OnAppStoreInfoLoaded(const std::string& id, float storePrice, const std::string& storePriceString)
{
    appStoreId = id;
    price = storePrice;
    priceString = storePriceString;
    status |= HasPrice;
}

bool PurchaseOffer::StartPurchase(PurchaseCompleteDelegate handler, const std::string& reason)
{
    // Ready means all three bits: an offer with its items but no price has status 3, not 7, and is
    // refused.
    if (!Has(ReadyForPurchase) || OfferWaitingForPurchase())
        return false;
    // Set before the purchase begins, because StartAppStorePurchase may fail at once and
    // FinishPurchase must then find this offer in the slot. The handler hears of such a failure,
    // and the answer here is still true. The shared pointer also keeps the offer alive if the
    // store is rebuilt meanwhile.
    OfferWaitingForPurchase() = shared_from_this();
    onPurchaseComplete = std::move(handler);
    EventManager::NotifyEvent(ButtonLock::lockEvent);
    if (IsForRealMoney())
        StartAppStorePurchase();
    else
        NetworkManager::DataServer()->Session()->ExecuteActionSet(
            data.actionSetName, reason, AwaitReply(&PurchaseOffer::OnExecuteActionSetForInGamePurchase));
    return true;
}

void PurchaseOffer::StartAppStorePurchase()
{
    if (VersionSettings::IsInternal)
    {
        // Internal builds grant the item without payment, and the outcome of the save decides the
        // result.
        Game::user()->AddInventory(GetItemForSale(0).Id, GetItemForSale(0).Quantity, "Store Purchase");
        NetworkManager::BackgroundSavePlayer([self = shared_from_this()](bool saved) { self->OnSaveCompleted(saved); });
    }
    else if (tarnwickPurchase::canStartPurchase(appStoreId))
        tarnwickPurchaseAndroid::beginPurchase(appStoreId);
    else
        FinishPurchase(EResult::Failed);
}

// The handler runs once: with the reply, or with an error at the deadline. The items of any reply, even a late one, go
// into the inventory.
Delegate<void(const ActionSetResult&, std::exception_ptr)> PurchaseOffer::AwaitReply(ReplyHandler handler)
{
    // The timer and the backend hold separate copies of this function, so the flag is shared
    // between them through a pointer. If the reply comes after 12 seconds, the timer at 20 finds
    // the flag set and does nothing. The captured offer stays alive until both copies are gone.
    const auto onReply = [self = shared_from_this(), handler, isAnswered = std::make_shared<bool>(false)](
                             const ActionSetResult& result, std::exception_ptr error) {
        if (!error)
            NetworkManager::DataServer()->Inventory().UpdateFromServer(result.items);
        if (!std::exchange(*isAnswered, true))
            std::invoke(handler, self, result, error);
    };
    NetworkManager::Instance()->InvokeRealtime("PurchaseDeadline", ReplyDeadline, [onReply] {
        onReply({}, std::make_exception_ptr(AmbervaultRequestException(0, "The backend did not answer in time")));
    });
    return onReply;
}

// AwaitReply has already put the items into the inventory, so only the result is left to pass on.
void PurchaseOffer::OnExecuteActionSetForInGamePurchase(const ActionSetResult&, std::exception_ptr error)
{
    FinishPurchase(error ? EResult::Failed : EResult::Succeeded);
}

void PurchaseOffer::OnTarnwickLibPurchaseComplete(EResult result, const std::string& receipt)
{
    if (result != EResult::Succeeded)
        return FinishPurchase(result);
    const StoreReceipt signedReceipt = StoreReceipt::Parse(receipt);
    NetworkManager::DataServer()->Session()->ApplyPurchaseGoogle(
        signedReceipt.purchaseData, signedReceipt.signature,
        AwaitReply(&PurchaseOffer::OnExecuteActionSetForAppStorePurchase));
}

void PurchaseOffer::OnExecuteActionSetForAppStorePurchase(const ActionSetResult&, std::exception_ptr error)
{
    // A receipt that was already redeemed counts as success, since the backend has accepted it
    // before. Treated as a failure, the purchase would stay unfinished with the billing service.
    if (!error || AmbervaultRequestException::CodeOf(error) ==
                      AmbervaultRequestException::ErrorCode_PurchaseReceiptAlreadyRedeemed)
    {
        // Only now may the billing service forget the purchase.
        tarnwickPurchase::finishPurchase(appStoreId);
        FinishPurchase(EResult::Succeeded);
    }
    else if (onPurchaseComplete)
        onPurchaseComplete(EResult::Incomplete);
    else
        RetryPurchase(); // Nobody is there to offer the retry that frees the store.
}

void PurchaseOffer::RetryPurchase()
{
    // A receipt can be applied for an offer that is not in progress, and then there is nothing
    // here to give up.
    if (IsInProgress())
        FinishPurchase(EResult::Failed);
}

void PurchaseOffer::FinishPurchase(EResult result)
{
    // Empties the slot only if it is this offer's. The local pointer keeps the offer alive to the
    // end of the method, as the slot may have held the last reference.
    const OfferPtr running = IsInProgress() ? std::exchange(OfferWaitingForPurchase(), nullptr) : nullptr;
    // The handler is detached before it is called, so it may start a new purchase of this same
    // offer without its new handler being wiped out.
    Guarded([&] { std::exchange(onPurchaseComplete, nullptr)(result); });
    if (result == EResult::Succeeded)
        ReportPayment();
    // The handler may have started another purchase, and the buttons then stay locked for it.
    if (!OfferWaitingForPurchase())
        EventManager::NotifyEvent(ButtonLock::unlockEvent);
}

void PurchaseOffer::ReportPayment() const
{
    using namespace Reporting;
    // Capped because a price in millionths can exceed an int: 3000 units are 3000000000, above the
    // limit of 2147483647, and converting that directly would be undefined.
    const int amount = int(std::min<double>(price, std::numeric_limits<int>::max()));
    Report("item_remove", {PlayerStatsZRVObject(), EconZRVObject(), MenuZRVObject(),
                           CurrencyZRVObject({priceCurrency}, {"store"}, {amount})});
}

} // namespace glimmets
