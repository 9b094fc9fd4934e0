/*
 * Builds the store's groups and offers from the configurations, then fills in what they give and
 * cost as replies arrive. The billing service's ready notification leads to Initialize, which
 * creates the offers, files them in waiting tables under the key they need and asks the backend. A
 * real-money offer gets its items from the product reply and its price from the billing service,
 * while an in-game offer gets both from its action set. A reply takes its offers out of the
 * waiting table, and the groups are then sorted again before OnContentsChanged is raised.
 */
#include "game/store/PurchaseManager.h"

#include "game/net/NetworkManager.h"
#include "game/net/version/VersionSettings.h"
#include "game/publisher/AmbServer.h"
#include "game/publisher/sdk/NotificationCenter.h"
#include "game/publisher/sdk/tarnwickPurchase.h"
#include "game/publisher/sdk/tarnwickPurchaseAndroid.h"

namespace glimmets
{

namespace
{

constexpr const char* BillingReady = tarnwickPurchaseAndroid::NOTIFICATION_BILLING_INITIALIZE_SUCCEEDED;
constexpr const char* BillingFailed = tarnwickPurchaseAndroid::NOTIFICATION_BILLING_INITIALIZE_FAILED;

/// Removes the entry, and answers its value or an empty one.
template <class Value>
Value Take(OrderedMap<std::string, Value>& table, const std::string& key)
{
    // Copied before the erase, which would leave a reference into the table dangling.
    Value value = table.contains(key) ? table.at(key) : Value();
    table.erase(key);
    return value;
}

} // namespace

PurchaseManager::PurchaseManager()
{
    // The observers are in place before the service starts, so a notification sent during setup is
    // not missed.
    NotificationCenter::Instance().AddObserver({this, &PurchaseManager::OnNotifBillingInitSuccess}, BillingReady);
    NotificationCenter::Instance().AddObserver({this, &PurchaseManager::OnNotifBillingInitFailure}, BillingFailed);
    tarnwickPurchaseAndroid::setupService();
    tarnwickPurchaseAndroid::startUsingService();
}

PurchaseManager::~PurchaseManager()
{
    NotificationCenter::Instance().RemoveObserver({this, &PurchaseManager::OnNotifBillingInitSuccess}, BillingReady);
    NotificationCenter::Instance().RemoveObserver({this, &PurchaseManager::OnNotifBillingInitFailure}, BillingFailed);
    // The slot is shared by all offers and is not a member, so it would outlast the store. A
    // purchase left in it would make StartPurchase refuse every later one.
    PurchaseOffer::OfferWaitingForPurchase() = nullptr;
}

std::optional<PurchaseMenuData> PurchaseManager::LoadMenuConfigurationData()
{
    return PurchaseMenuData::CreateFromXml(
        NetworkManager::DataServer()->Configs().GetXMLConfigData("Store.OfferGroups"));
}

std::optional<PurchaseOfferData> PurchaseManager::LoadOfferConfigurationData(const std::string& offerId)
{
    return PurchaseOfferData::CreateFromXML(
        NetworkManager::DataServer()->Configs().GetXMLConfigData("Offer." + offerId));
}

void PurchaseManager::Initialize()
{
    // Read before anything is cleared: without a usable menu the earlier groups and offers stay as
    // they are.
    const std::optional<PurchaseMenuData> menu = LoadMenuConfigurationData();
    if (!menu)
        return;
    offerGroupList.clear();
    offerTable.clear();
    realMoneyOfferTable.clear();
    offersWaitingForProductInfo.clear();
    offersWaitingForActionSetInfo.clear();
    offersWaitingForAppStoreInfo.clear();
    // The groups must be added before the requests below, because AddGroup fills the waiting
    // tables whose keys are sent.
    for (const PurchaseMenuData::OfferGroupData& group : menu->OfferGroups)
        AddGroup(group);
    Sort();

    const Handle<AmbervaultSession> session = NetworkManager::DataServer()->Session();
    // Offers that share a key wait in one list, so three offers with two SKUs between them ask for
    // two products.
    if (!offersWaitingForProductInfo.empty())
        session->LoadProductsByTKSKU(offersWaitingForProductInfo.Keys(), {this, &PurchaseManager::OnLoadProducts});
    if (!offersWaitingForActionSetInfo.empty())
        session->LoadActionSet(offersWaitingForActionSetInfo.Keys(), false, {this, &PurchaseManager::OnLoadActionSets});
}

void PurchaseManager::AddGroup(const PurchaseMenuData::OfferGroupData& groupData)
{
    PurchaseOfferGroup group(groupData);
    for (const PurchaseMenuData::OfferData& entry : groupData.offersList)
    {
        const std::optional<PurchaseOfferData> data = LoadOfferConfigurationData(entry.offerConfigId);
        // An offer without a usable configuration is passed over, and the rest of its group is
        // still built.
        if (!data)
            continue;
        const auto offer = std::make_shared<PurchaseOffer>(entry, *data);
        // When an id is listed twice, the table keeps the first offer. The second is an object of
        // its own that still joins its group and waits for its contents.
        if (!offerTable.contains(offer->Id()))
            offerTable.Add(offer->Id(), offer);
        if (offer->IsForRealMoney())
            offersWaitingForProductInfo[data->productSkuName].push_back(offer);
        else
            offersWaitingForActionSetInfo[data->actionSetName].push_back(offer);
        group.AddOffer(offer);
    }
    // A group whose offers were all passed over is dropped, so the store has no empty section.
    if (group.OfferCount() > 0)
        offerGroupList.push_back(std::move(group));
}

const PurchaseOfferGroup* PurchaseManager::FindOfferGroup(const std::string& id) const
{
    // The pointer leads into the vector itself. Sorting or rebuilding the list can put another
    // group in that place or free it, so it must not be kept across either.
    const auto found = std::ranges::find(offerGroupList, id, &PurchaseOfferGroup::Id);
    return found == offerGroupList.end() ? nullptr : &*found;
}

OfferPtr PurchaseManager::GetOffer(const std::string& id) const
{
    return offerTable.contains(id) ? offerTable.at(id) : nullptr;
}

// Finds an offer once its product has arrived, since ApplyProduct fills this table. In internal
// builds it stays empty.
OfferPtr PurchaseManager::GetRealMoneyOffer(const std::string& appStoreId) const
{
    return realMoneyOfferTable.contains(appStoreId) ? realMoneyOfferTable.at(appStoreId) : nullptr;
}

void PurchaseManager::OnLoadProducts(const std::vector<Product>& productList, std::exception_ptr error)
{
    // After an error the offers go on waiting without items, which keeps them from being bought.
    if (error)
        return;
    Log::Info(fmt::format("OnLoadProducts: Count: {}", productList.size()));
    if (productList.empty())
        return;
    for (const Product& product : productList)
    {
        Log::Info(fmt::format("\tProduct: {}\tGoogle product Id: {}", product.tksku,
                              product.defaultAction ? product.defaultAction->googleProductId : ""));
        // Taking the list out of the table means that a product listed twice in the reply is
        // applied once. Otherwise OnProductLoaded would append its item a second time.
        for (const OfferPtr& offer : Take(offersWaitingForProductInfo, product.tksku))
            ApplyProduct(product, offer);
    }
    // Done after the loop, so the store ids of all products go out in a single request.
    if (!offersWaitingForAppStoreInfo.empty())
    {
        tarnwickPurchaseAndroid::defineConsumableSKUs(offersWaitingForAppStoreInfo.Keys());
        tarnwickPurchase::acquireProductInformationForProducts(offersWaitingForAppStoreInfo.Keys());
    }
    UpdatePurchasingStatus();
}

void PurchaseManager::ApplyProduct(const Product& product, const OfferPtr& offer)
{
    // A true answer also guarantees that defaultAction is set, which the lines below rely on.
    if (!offer->OnProductLoaded(product))
        return;
    // Internal builds do not ask the billing service. The zero price sets HasPrice, which
    // completes the offer's status.
    if (VersionSettings::IsInternal)
        offer->OnAppStoreInfoLoaded("", 0, "0.00");
    else if (const std::string& storeId = product.defaultAction->googleProductId; !storeId.empty())
        offersWaitingForAppStoreInfo[storeId] = realMoneyOfferTable[storeId] = offer;
}

void PurchaseManager::OnLoadActionSets(const std::vector<ActionSet>& actionSetList, std::exception_ptr error)
{
    if (error || actionSetList.empty())
        return;
    for (const ActionSet& actionSet : actionSetList)
        for (const OfferPtr& offer : Take(offersWaitingForActionSetInfo, actionSet.name))
            offer->OnActionSetLoaded(actionSet);
    UpdatePurchasingStatus();
}

// Reads the price that the billing service holds for one product. Ids that nobody waits for are
// ignored, as the listener goes through a fixed list whatever the configurations contain.
void PurchaseManager::OnAquireProductInfoSuccess(const std::string& appStoreId)
{
    if (!offersWaitingForAppStoreInfo.contains(appStoreId))
        return;
    std::string text;
    tarnwickPurchase::productInformation(appStoreId, text);
    // With no information yet, the offer stays in the table and a later notification can still
    // price it.
    if (text.empty())
        return;
    const Json information = Json::Parse(text);
    const Json micros = information.ValueOr("priceMicros", 0);
    // The check at the top ensures that there is an offer to call. A priceMicros of 4990000
    // becomes the price 4990000, next to a ready-made text such as "4.99"; a value that is no
    // number becomes 0.
    Take(offersWaitingForAppStoreInfo, appStoreId)
        ->OnAppStoreInfoLoaded(appStoreId, micros.IsNumber() ? micros.AsFloat() : 0,
                               information.ValueOr("price", "").AsString());
    // Reached when the last awaited price has come: with three products waiting, on the third call
    // that finds its information.
    if (offersWaitingForAppStoreInfo.empty())
        tarnwickPurchase::startService();
    UpdatePurchasingStatus();
}

void PurchaseManager::Sort()
{
    for (PurchaseOfferGroup& group : offerGroupList)
        group.SortOffers();
    // Stable, so groups of equal order keep the sequence of the configuration: A with 2, B with 1
    // and C with 1 become B, C, A.
    std::ranges::stable_sort(offerGroupList, {}, &PurchaseOfferGroup::DisplayOrder);
}

// Sorts before it raises the event, so that listeners read the groups in display order.
void PurchaseManager::UpdatePurchasingStatus()
{
    Sort();
    OnContentsChanged();
}

} // namespace glimmets
