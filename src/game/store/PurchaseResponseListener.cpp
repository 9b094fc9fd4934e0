/*
 * Turns the billing service's notifications into calls on the running purchase, the store manager
 * or the service itself. Start subscribes the handlers, and OnDestroy removes the same ones.
 * Failure and cancellation concern the running purchase, while a success is matched to an offer by
 * the product id in its receipt.
 */
#include "game/store/PurchaseResponseListener.h"

#include "game/net/boot/Game.h"
#include "game/publisher/sdk/tarnwickPurchaseAndroid.h"
#include "game/store/PurchaseManager.h"
#include "game/store/StoreReceipt.h"

namespace glimmets
{

namespace
{

using Billing = tarnwickPurchaseAndroid;
using EResult = PurchaseOffer::EResult;

void OnProductInformationReceived()
{
    PurchaseManager* store = Game::purchaseManager();
    if (!store)
        return;
    for (const std::string productId : PurchaseResponseListener::RestoreList)
    {
        // The price comes first, then the restore, which is asked for even if the store does not
        // offer the product.
        store->OnAquireProductInfoSuccess(productId);
        Billing::restorePurchase(productId);
    }
}

void EndRunningPurchase(EResult result)
{
    // An in-game purchase waits for the backend, so news from the billing service must not end it.
    // The local pointer keeps the offer alive while its completion empties the slot.
    if (const OfferPtr offer = PurchaseOffer::OfferWaitingForPurchase(); offer && offer->IsForRealMoney())
        offer->OnTarnwickLibPurchaseComplete(result);
}

void OnPurchaseFailed()
{
    EndRunningPurchase(EResult::Failed);
}

void OnPurchaseCancelled()
{
    EndRunningPurchase(EResult::Canceled);
}

void OnPurchaseSucceeded(const std::string& receipt)
{
    const std::string productId = StoreReceipt::Parse(receipt).productId;
    // The running purchase comes first, as the store may have been rebuilt since it began.
    OfferPtr offer = PurchaseOffer::OfferWaitingForPurchase();
    // Without a running real-money purchase of this very product, the offer is looked up by its
    // store id. This also covers a purchase that is delivered again later, when nobody is waiting
    // for it.
    if (!offer || !offer->IsForRealMoney() || offer->AppStoreId() != productId)
        offer = Game::purchaseManager() ? Game::purchaseManager()->GetRealMoneyOffer(productId) : nullptr;
    if (offer)
        offer->OnTarnwickLibPurchaseComplete(EResult::Succeeded, receipt);
}

void OnAndroidAskUser(const std::string& productId)
{
    Billing::completePurchase(productId);
}

void OnNotifRestore(const std::string& productId)
{
    Billing::finishPurchase(productId);
}

} // namespace

REGISTER_TYPE(PurchaseResponseListener, Component);

void PurchaseResponseListener::Start()
{
    // Kept as a member so that OnDestroy removes exactly the pairs that were added here.
    observers = {
        {"NOTIFICATION_PURCHASE_PRODUCTINFORMATION", OnProductInformationReceived},
        {"NOTIFICATION_PURCHASE_FAILED", OnPurchaseFailed},
        {Billing::NOTIFICATION_PURCHASE_SUCCEEDED_WITH_RECEIPT, OnPurchaseSucceeded},
        {Billing::NOTIFICATION_PURCHASE_ASKUSER, OnAndroidAskUser},
        {Billing::NOTIFICATION_PURCHASE_CANCELLED, OnPurchaseCancelled},
        {Billing::NOTIFICATION_RESTORE_COMPLETED, OnNotifRestore},
    };
    for (const auto& [name, handler] : observers)
        NotificationCenter::Instance().AddObserver(handler, name);
}

void PurchaseResponseListener::OnDestroy()
{
    for (const auto& [name, handler] : observers)
        NotificationCenter::Instance().RemoveObserver(handler, name);
}

} // namespace glimmets
