#pragma once

#include "game/store/PurchaseOfferGroup.h"

namespace glimmets
{

/// What the store sells. Each time the billing service reports that it is ready, the groups and offers are built anew
/// from the backend's configurations, and what they give and cost is asked for.
class PurchaseManager : public Tracked
{
public:
    PurchaseManager();
    ~PurchaseManager() override;

    void Initialize();

    /// In display order.
    const std::vector<PurchaseOfferGroup>& OfferGroups() const { return offerGroupList; }
    int OfferGroupCount() const { return int(offerGroupList.size()); }
    const PurchaseOfferGroup& GetOfferGroup(int index) const { return offerGroupList.at(size_t(index)); }
    bool HasOfferGroup(const std::string& id) const { return FindOfferGroup(id) != nullptr; }
    const PurchaseOfferGroup& GetOfferGroup(const std::string& id) const
    {
        return Require(FindOfferGroup(id), "offer group");
    }
    // Null when there is none.
    OfferPtr GetOffer(const std::string& id) const;
    OfferPtr GetRealMoneyOffer(const std::string& appStoreId) const;

    /// Takes a product's price from the billing service.
    void OnAquireProductInfoSuccess(const std::string& appStoreId);

    Event<> OnContentsChanged;

private:
    using OfferTable = OrderedMap<std::string, OfferPtr>;
    using WaitingOffers = OrderedMap<std::string, std::vector<OfferPtr>>;

    static std::optional<PurchaseMenuData> LoadMenuConfigurationData();
    static std::optional<PurchaseOfferData> LoadOfferConfigurationData(const std::string& offerId);

    const PurchaseOfferGroup* FindOfferGroup(const std::string& id) const;
    void OnNotifBillingInitSuccess()
    {
        Guarded([this] { Initialize(); });
    }
    void OnNotifBillingInitFailure() {} // The store stays empty.
    void AddGroup(const PurchaseMenuData::OfferGroupData& groupData);
    void OnLoadProducts(const std::vector<Product>& productList, std::exception_ptr error);
    void ApplyProduct(const Product& product, const OfferPtr& offer);
    void OnLoadActionSets(const std::vector<ActionSet>& actionSetList, std::exception_ptr error);
    void Sort();
    void UpdatePurchasingStatus();

    std::vector<PurchaseOfferGroup> offerGroupList;
    OfferTable offerTable;
    OfferTable realMoneyOfferTable;
    WaitingOffers offersWaitingForProductInfo;
    WaitingOffers offersWaitingForActionSetInfo;
    OfferTable offersWaitingForAppStoreInfo;
};

} // namespace glimmets
