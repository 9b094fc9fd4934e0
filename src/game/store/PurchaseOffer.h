#pragma once

#include "game/profile/Wallet.h"
#include "game/publisher/backend/Product.h"
#include "game/store/PurchaseData.h"

namespace glimmets
{

/// One thing for sale, and its purchase. What it gives and costs arrives later, from the backend and the billing
/// service. In the whole game one purchase runs at a time.
class PurchaseOffer : public std::enable_shared_from_this<PurchaseOffer>
{
public:
    enum EStatusFlags
    {
        HasConfig = 1,
        HasItems = 2,
        HasPrice = 4,
        ReadyForPurchase = HasConfig | HasItems | HasPrice
    };

    enum class EResult
    {
        Unkown,
        Succeeded,
        Canceled,
        Failed,
        /// Paid for but not granted. The purchase goes on running.
        Incomplete
    };

    struct Item
    {
        std::string Id;
        int Quantity = 0;
    };

    using PurchaseCompleteDelegate = Delegate<void(EResult)>;

    /// The seconds that the backend has to answer.
    static constexpr float ReplyDeadline = 20;

    PurchaseOffer(const PurchaseMenuData::OfferData& entry, const PurchaseOfferData& data);

    /// The purchase in progress, or null.
    static std::shared_ptr<PurchaseOffer>& OfferWaitingForPurchase();
    static std::optional<Item> CreateItemFromAction(const Ambervault::Action& action);
    static bool GetIntConstantFromActionSetOperandStrings(const std::string& opType, const std::string& op,
                                                          int& amount);

    const std::string& Id() const { return entry.offerConfigId; }
    int DisplayOrder() const { return entry.displayOrder; }
    bool IsForRealMoney() const { return data.currencyType == PurchaseOfferData::CurrencyType::RealMoney; }
    bool Has(EStatusFlags flags) const { return (Status() & flags) == flags; }
    int Status() const { return status; }
    const std::string& IconName() const { return data.shopIconName; }
    const std::string& Icon3dName() const { return data.merchandise3dIcon; }
    const std::optional<std::string>& PromoText() const { return promoText; }
    const Item& GetItemForSale(int index) const { return itemsForSale.at(size_t(index)); }
    const std::string& GetDescriptionText() const;

    ECurrencyType PriceCurrencyType() const { return priceCurrencyType; }
    /// An item id; empty for real money.
    const std::string& PriceCurrency() const { return priceCurrency; }
    /// For real money, in millionths of the local currency.
    float Price() const { return price; }
    const std::string& PriceString() const { return priceString; }
    const std::string& AppStoreId() const { return appStoreId; }

    /// Answers whether the product is one that can be sold.
    bool OnProductLoaded(const Product& product);
    void OnActionSetLoaded(const ActionSet& actionSet);
    void OnAppStoreInfoLoaded(const std::string& id, float storePrice, const std::string& storePriceString);

    /// Does nothing, and answers false, when the offer is not ready or a purchase is in progress.
    bool StartPurchase(PurchaseCompleteDelegate handler, const std::string& reason);
    /// Leaves another offer's purchase running.
    void FinishPurchase(EResult result);
    /// Gives up an incomplete purchase. The billing service keeps it, and delivers it again later.
    void RetryPurchase();
    /// What the billing service made of it. A receipt is applied even when this purchase is not the one in progress.
    void OnTarnwickLibPurchaseComplete(EResult result, const std::string& receipt = {});

private:
    using ReplyHandler = void (PurchaseOffer::*)(const ActionSetResult&, std::exception_ptr);

    bool IsInProgress() const { return OfferWaitingForPurchase().get() == this; }
    void StartAppStorePurchase();
    Delegate<void(const ActionSetResult&, std::exception_ptr)> AwaitReply(ReplyHandler handler);
    void OnExecuteActionSetForInGamePurchase(const ActionSetResult& result, std::exception_ptr error);
    void OnExecuteActionSetForAppStorePurchase(const ActionSetResult& result, std::exception_ptr error);
    void OnSaveCompleted(bool isSuccess) { FinishPurchase(isSuccess ? EResult::Succeeded : EResult::Failed); }
    void ReportPayment() const;

    PurchaseMenuData::OfferData entry;
    PurchaseOfferData data;
    std::optional<std::string> promoText;
    int status = HasConfig;
    std::vector<Item> itemsForSale;
    mutable std::string descriptionText;
    ECurrencyType priceCurrencyType = ECurrencyType::RealMoney;
    std::string priceCurrency;
    float price = 0;
    std::string priceString = "0";
    std::string appStoreId;
    PurchaseCompleteDelegate onPurchaseComplete;
};

using OfferPtr = std::shared_ptr<PurchaseOffer>;

} // namespace glimmets
