/*
 * Observes the SDK's placement notifications from Start until OnDestroy, with one handler for each
 * name. Just the purchase request leads to an action; the other handlers are empty. The observers
 * map filled in Start is read again in OnDestroy, so the same pairs that were added are removed.
 */
#include "game/publisher/sdk/TarnwickPlacementListener.h"
#include "game/net/boot/Game.h"
#include "game/store/PurchaseManager.h"

namespace glimmets
{

REGISTER_TYPE(TarnwickPlacementListener, Component);

void TarnwickPlacementListener::Start()
{
    using Self = TarnwickPlacementListener;
    observers = {
        {"TARNWICK_NOTIFICATION_PLACEMENT_CONTENT_OPENED", {this, &Self::OnTarnwickPlacementOpened}},
        {"TARNWICK_NOTIFICATION_PLACEMENT_CONTENT_CLOSED", {this, &Self::OnTarnwickPlacementClosed}},
        {"TARNWICK_NOTIFICATION_PLACEMENT_CONTENT_ERROR", {this, &Self::OnTarnwickPlacementError}},
        {"TARNWICK_NOTIFICATION_PLACEMENT_CONTENT_UNLOCK_REWARD_OPENED", {this, &Self::OnTarnwickUnlockRewardOpened}},
        {"TARNWICK_NOTIFICATION_PLACEMENT_CONTENT_UNLOCK_REWARD_CLOSED", {this, &Self::OnTarnwickUnlockRewardClosed}},
        {"TARNWICK_NOTIFICATION_PLACEMENT_CONTENT_START_PURCHASE", {this, &Self::OnTarnwickStartPurchase}},
    };
    for (const auto& [name, handler] : observers)
        NotificationCenter::Instance().AddObserver(handler, name);
}

void TarnwickPlacementListener::OnDestroy()
{
    // The handlers are bound to this object, while NotificationCenter lives on after it, so they
    // have to be taken out here. A new entry in the map needs no change in this loop.
    for (const auto& [name, handler] : observers)
        NotificationCenter::Instance().RemoveObserver(handler, name);
}

void TarnwickPlacementListener::OnTarnwickStartPurchase(const std::string& arg)
{
    // A std::exception thrown in this handler ends in NotificationHandlerSet::Raise, which catches
    // it and goes on, so a failure here shows no error.
    const std::string productId = Json::Parse(arg).ValueOr("purchaseProductID", "").AsString();
    const PurchaseManager* store = Game::purchaseManager();
    // Without a store, or without a real-money offer for the product, the pointer is null and the
    // request is dropped.
    if (const OfferPtr offer = store ? store->GetRealMoneyOffer(productId) : nullptr)
        offer->StartPurchase({}, "Placement Content Started Purchase");
}

} // namespace glimmets
