// The platform-neutral bridges to the SDK's billing. Outcomes arrive later, through NotificationCenter.
#pragma once

#include "game/publisher/sdk/TarnwickUtilities.h"

namespace glimmets
{

class tarnwickPurchase
{
public:
    static bool startService();
    static bool startService(OptionalText& error);

    static bool acquireProductInformation();
    static bool acquireProductInformation(const std::string& productId);
    static bool acquireProductInformationForProducts(const TarnwickUtilities::OptionalList& productIds);
    // Always true; an empty text means that nothing is known of the product.
    static bool productInformation(const std::string& productId, std::string& prodInfoJson);
    static bool productInformation(std::string& prodInfoJson);

    static bool canStartPurchase();
    static bool canStartPurchase(const std::string& productId);
    static void startPurchase();
    static void startPurchase(const std::string& productId);
    static void startPurchase(const std::string& productId, const std::string& details1, const std::string& details2,
                              const std::string& details3, const TarnwickUtilities::OptionalMap& additionalDetails);
    // Tells the store that the product was delivered, so that it is not offered for restoring again.
    static void finishPurchase(const std::string& productId);

    static bool isPurchaseActive();
    static bool isPurchaseActive(const std::string& productId);
    static bool isRestoreActive();
    static bool purchaseActivityInProgress();

    // The SDK has no counterpart for these on this platform; they throw.
    static void finishPurchase();
    static void restorePurchases();
    static bool deliverablePurchases(std::string& deliverablePurchasesJson);
};

// The one-product paywall, which this platform lacks: every operation throws.
class tarnwickSimplePurchase
{
public:
    enum class TarnwickPaywallOrigin
    {
        TarnwickPaywallOriginMainMenu,
        TarnwickPaywallOriginEndOfGameplay
    };

    static bool isPurchased();
    static void startServiceWithDelegate();
    static void startSimplePurchase();
    static void startSimpleRestore();
};

} // namespace glimmets
