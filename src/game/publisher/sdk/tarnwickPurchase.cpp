/*
 * Bridges the shop's purchase flow to the native billing class: start the service, ask for product
 * data, start a purchase, then finish it once delivered. The bools that come back directly are the
 * native answers to the request or query, not the outcome of a purchase. Most calls come in two
 * forms, with and without a product id, which share one native name. The order of the flow is left
 * to the caller, as nothing here checks it.
 */
#include "game/publisher/sdk/tarnwickPurchase.h"

#include "game/publisher/sdk/Bridge.h"

namespace glimmets
{
namespace
{

// Private to this source; tarnwickPurchaseAndroid has its own handle to the same native class, so
// both act on the same native billing.
const engine::NativeClass billing("Billing");

} // namespace

bool tarnwickPurchase::startService()
{
    return billing.Call<bool>("startService");
}

bool tarnwickPurchase::startService(OptionalText& error)
{
    // Clears any text left from an earlier attempt. Nothing is written to it afterwards, so the
    // returned bool is what tells success from failure.
    error.reset();
    return startService();
}

bool tarnwickPurchase::acquireProductInformation()
{
    return billing.Call<bool>("acquireProductInformation");
}

bool tarnwickPurchase::acquireProductInformation(const std::string& productId)
{
    return billing.Call<bool>("acquireProductInformation", productId);
}

bool tarnwickPurchase::acquireProductInformationForProducts(const TarnwickUtilities::OptionalList& productIds)
{
    // When the conversion yields no text, "[]" is sent, so the native method gets a valid empty
    // JSON array and not an absent value.
    return billing.Call<bool>("acquireProductInformationForProducts",
                              TarnwickUtilities::ConvertArrayOfStringsToJsonString(productIds).value_or("[]"));
}

bool tarnwickPurchase::productInformation(const std::string& productId, std::string& prodInfoJson)
{
    // The old text is replaced only after the native call has returned; if that call throws, the
    // caller's string keeps its former content.
    prodInfoJson = billing.Call<std::string>("productInformation", productId);
    return true;
}

bool tarnwickPurchase::productInformation(std::string& prodInfoJson)
{
    prodInfoJson = billing.Call<std::string>("productInformation");
    return true;
}

bool tarnwickPurchase::canStartPurchase()
{
    return billing.Call<bool>("canStartPurchase");
}

bool tarnwickPurchase::canStartPurchase(const std::string& productId)
{
    return billing.Call<bool>("canStartPurchase", productId);
}

void tarnwickPurchase::startPurchase()
{
    billing.Call("startPurchase");
}

void tarnwickPurchase::startPurchase(const std::string& productId)
{
    billing.Call("startPurchase", productId);
}

// Adds tracking details to the purchase. The three texts are required, unlike the optional ones of
// logCustomEvent, while the map may be absent.
void tarnwickPurchase::startPurchase(const std::string& productId, const std::string& details1,
                                     const std::string& details2, const std::string& details3,
                                     const TarnwickUtilities::OptionalMap& additionalDetails)
{
    billing.Call("startPurchase", productId, details1, details2, details3,
                 TarnwickUtilities::ConvertDictionaryOfStringsToJsonString(additionalDetails));
}

void tarnwickPurchase::finishPurchase(const std::string& productId)
{
    billing.Call("finishPurchase", productId);
}

bool tarnwickPurchase::isPurchaseActive()
{
    return billing.Call<bool>("isPurchaseActive");
}

bool tarnwickPurchase::isPurchaseActive(const std::string& productId)
{
    return billing.Call<bool>("isPurchaseActive", productId);
}

bool tarnwickPurchase::isRestoreActive()
{
    return billing.Call<bool>("isRestoreActive");
}

bool tarnwickPurchase::purchaseActivityInProgress()
{
    return billing.Call<bool>("purchaseActivityInProgress");
}

// Throws, unlike the overload with a product id, so a delivered product has to be finished by its
// id.
void tarnwickPurchase::finishPurchase()
{
    NotImplemented("tarnwickPurchase::finishPurchase");
}

// Restoring goes through tarnwickPurchaseAndroid::restorePurchase instead, which does call the
// native class.
void tarnwickPurchase::restorePurchases()
{
    NotImplemented("tarnwickPurchase::restorePurchases");
}

bool tarnwickPurchase::deliverablePurchases(std::string&)
{
    NotImplemented("tarnwickPurchase::deliverablePurchases");
}

bool tarnwickSimplePurchase::isPurchased()
{
    NotImplemented("tarnwickSimplePurchase::isPurchased");
}

void tarnwickSimplePurchase::startServiceWithDelegate()
{
    NotImplemented("tarnwickSimplePurchase::startServiceWithDelegate");
}

void tarnwickSimplePurchase::startSimplePurchase()
{
    NotImplemented("tarnwickSimplePurchase::startSimplePurchase");
}

void tarnwickSimplePurchase::startSimpleRestore()
{
    NotImplemented("tarnwickSimplePurchase::startSimpleRestore");
}

} // namespace glimmets
