/*
 * Acts as the billing service that the game calls by method name and that answers through
 * notifications. BeginPurchase only tells the game whether it may go on; CompletePurchase makes
 * the product pending; Confirm records the purchase and delivers its receipt; Finish removes the
 * record. A product is pending until the player answers, and its purchase stays unfinished until
 * the game finishes it. The record is written before the receipt goes out, so a crash between the
 * two leaves a purchase that Restore can deliver.
 */
#include "device/Billing.h"

#include "device/Notifications.h"
#include "device/StoredJson.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/io/Digest.h"
#include "engine/platform/NativeBridge.h"

namespace device
{
namespace
{

using namespace engine;

constexpr const char* PurchasesFile = "purchases.json";
constexpr const char* PackageName = "glimmets";
// Prices in micros count millionths of the currency unit, so 99 cents are 990'000.
constexpr std::int64_t MicrosPerCent = 10'000;

// Stored purchases are checked against this list when they are read. Taking a product out makes a
// purchases file that still names it count as faulty.
constexpr Billing::Product Catalogue[] = {
    {"glimmets.gems.small", 99, "BILLING_GEMS_SMALL"},
    {"glimmets.gems.medium", 499, "BILLING_GEMS_MEDIUM"},
    {"glimmets.gems.large", 999, "BILLING_GEMS_LARGE"},
};

void Notify(const char* name, const std::string& arg = {})
{
    Notifications::Instance().Post(name, arg);
}

// Answers true so that an export can announce and return its result in one expression.
bool Announce(const char* name)
{
    Notify(name);
    return true;
}

const NativeExport billing("Billing", [](NativeMethods& methods) {
    using Text = const std::string&;
    constexpr auto instance = Billing::Instance;
    // Setting the service up again drops a question that was still open, so that it cannot block
    // later purchases.
    methods.Add("setupService", [] { Billing::Instance().Cancel(); });
    methods.Add("startUsingService", [] { return Announce("NOTIFICATION_BILLING_INITIALIZE_SUCCEEDED"); });
    methods.Add("startService", [] { return true; });
    // Every product here is consumable, so the list adds nothing; it is only checked.
    methods.Add("defineConsumableSKUs", [](Text skus) { FromJson<std::vector<std::string>>(Json::Parse(skus)); });
    methods.Add("acquireProductInformationForProducts",
                [](Text) { return Announce("NOTIFICATION_PURCHASE_PRODUCTINFORMATION"); });
    methods.Add("productInformation", instance, &Billing::ProductInformation);
    methods.Add("canStartPurchase", instance, &Billing::CanStartPurchase);
    methods.Add("beginPurchase", instance, &Billing::BeginPurchase);
    methods.Add("completePurchase", instance, &Billing::CompletePurchase);
    methods.Add("isPurchaseActive", [] { return Billing::Instance().Pending() != nullptr; });
    methods.Add("restorePurchase", instance, &Billing::Restore);
    methods.Add("consumePurchase", instance, &Billing::Consume);
    methods.Add("finishPurchase", instance, &Billing::Finish);
});

} // namespace

// The padding keeps the zero of small remainders: 499 gives "$4.99", and 905 would give "$9.05".
std::string Billing::Product::PriceText() const
{
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

void Billing::Purchase::Describe(Type<Purchase>& type)
{
    type.Field("orderId", &Purchase::orderId);
    type.Field("time", &Purchase::time);
    type.Field("token", &Purchase::token);
}

Billing& Billing::Instance()
{
    static RunState<Billing> instance;
    return *instance;
}

// The result points into the constant catalogue, so it can be kept, as `pending` does. Null means
// that the product is not sold.
const Billing::Product* Billing::FindProduct(std::string_view productId)
{
    const Product* found = std::ranges::find(Catalogue, productId, &Product::id);
    return found == std::end(Catalogue) ? nullptr : found;
}

Billing::Billing()
{
    // A purchase that has been paid for and not yet granted is known nowhere else, so its file is kept twice.
    const TwoCopies found = ReadKeptTwice(PurchasesFile, [this](const Json& json) {
        // Read into a local first: a copy that fails the check below leaves `unfinished` as it
        // was.
        auto stored = FromJson<decltype(unfinished)>(json);
        // Only what this store sells can have been bought in it.
        for (const auto& [productId, purchase] : stored)
        {
            if (!FindProduct(productId))
                throw FormatError("The purchases file names a product that is not sold");
        }
        unfinished = std::move(stored);
    });
    // The store then starts with no unfinished purchases.
    if (found == TwoCopies::Unreadable)
    {
        Log::Warning("Neither copy of the purchases file can be read");
        SetAsideKeptTwice(PurchasesFile);
    }
}

// For the medium pack, priceMicros is 4'990'000 and price is "$4.99".
std::string Billing::ProductInformation(const std::string& productId) const
{
    const Product* product = FindProduct(productId);
    if (!product)
        return {};
    return Json(Json::Object{{"productId", productId},
                             {"priceMicros", product->cents * MicrosPerCent},
                             {"price", product->PriceText()}})
        .Dump();
}

// One question at a time. An unfinished purchase of the same product does not count against it
// here, as CompletePurchase delivers that one again.
bool Billing::CanStartPurchase(const std::string& productId) const
{
    return !pending && FindProduct(productId);
}

// Changes nothing in the store, so the game can drop the matter here without cancelling.
bool Billing::BeginPurchase(const std::string& productId)
{
    const bool possible = CanStartPurchase(productId);
    Notify(possible ? "NOTIFICATION_PURCHASE_ASKUSER" : "NOTIFICATION_PURCHASE_FAILED", productId);
    return possible;
}

void Billing::CompletePurchase(const std::string& productId)
{
    // Checked again, since nothing makes the game call BeginPurchase first, and another product
    // may have become pending since then.
    if (!CanStartPurchase(productId))
        return Notify("NOTIFICATION_PURCHASE_FAILED", productId);
    // What was bought and never granted is not sold a second time.
    if (Restore(productId))
        return;
    // From now on BillingSheet shows the question, until Confirm or Cancel clears it.
    pending = FindProduct(productId);
}

void Billing::Confirm()
{
    if (!pending)
        return;
    // Cleared before anything else happens, so a second Confirm does nothing, and the game can
    // begin another purchase whatever the outcome.
    const std::string productId(std::exchange(pending, nullptr)->id);
    // The change is made to a copy. If it cannot be stored, `unfinished` still holds what it held
    // before, and no receipt is sent.
    auto purchases = unfinished;
    purchases[productId] = {"SANDBOX." + Digest::RandomToken(), Clock::UtcNow().ToUnixMilliseconds(),
                            Digest::RandomToken()};
    if (Guarded([&] { Store(purchases); }))
        Deliver(productId);
    else
        Notify("NOTIFICATION_PURCHASE_FAILED", productId);
}

// Does nothing without a pending product, which lets setupService call it at any time.
void Billing::Cancel()
{
    if (pending)
        Notify("NOTIFICATION_PURCHASE_CANCELLED", std::string(std::exchange(pending, nullptr)->id));
}

// The receipt is built from the stored record, so it carries the same order id, time and token as
// the first one.
bool Billing::Restore(const std::string& productId)
{
    const bool isUnfinished = unfinished.contains(productId);
    if (isUnfinished)
        Deliver(productId);
    return isUnfinished;
}

// Only reports; the record itself is removed by Finish.
void Billing::Consume(const std::string& productId)
{
    Notify(unfinished.contains(productId) ? "NOTIFICATION_PURCHASE_CONSUMPTION_FAILED"
                                          : "NOTIFICATION_PURCHASE_CONSUMPTION_SUCCEEDED",
           productId);
}

void Billing::Finish(const std::string& productId)
{
    auto purchases = unfinished;
    // Finishing a product that has no record writes nothing, so repeating the call does no harm.
    if (purchases.erase(productId))
        Store(std::move(purchases));
}

// The purchase must be in `unfinished`, or `at` throws. Restore looks for it first, and Confirm
// has just stored it.
void Billing::Deliver(const std::string& productId) const
{
    const Purchase& purchase = unfinished.at(productId);
    // Both texts come from here so that their values and member order agree, and only the two key
    // names differ. A change to one alone would leave the signature not matching the rebuilt text.
    const auto describe = [&](const char* packageKey, const char* tokenKey) {
        return Json(Json::Object{{"orderId", purchase.orderId},
                                 {"purchaseTime", purchase.time},
                                 {"productId", productId},
                                 {packageKey, PackageName},
                                 {tokenKey, purchase.token}})
            .Dump();
    };
    // The signature covers the text that the game rebuilds for the server, which names two members differently.
    const Json receipt =
        Json::Object{{"mReceipt", describe("mPackageName", "mPurchaseToken")},
                     {"mSignature", Digest::HmacSha256(receiptKey, describe("packageName", "purchaseToken"))}};
    Notify("NOTIFICATION_PURCHASE_SUCCEEDED_WITH_RECEIPT", Digest::ToBase64(receipt.Dump()));
}

void Billing::Store(std::map<std::string, Purchase> purchases)
{
    // Written first: if this throws, the purchases in memory stay unchanged.
    WriteKeptTwice(PurchasesFile, ToJson(purchases));
    unfinished = std::move(purchases);
}

} // namespace device
