// The bridge to the billing operations of the Android store. Outcomes arrive later, through NotificationCenter.
#pragma once

#include "game/publisher/sdk/TarnwickUtilities.h"

namespace glimmets
{

using VolatileInventory = engine::OrderedMap<std::string, engine::OrderedMap<std::string, TextMap>>;

class tarnwickPurchaseAndroid
{
public:
    enum class tarnwickStoreType
    {
        google,
        amazon
    };

    static constexpr const char* NOTIFICATION_BILLING_INITIALIZE_SUCCEEDED =
        "NOTIFICATION_BILLING_INITIALIZE_SUCCEEDED";
    static constexpr const char* NOTIFICATION_BILLING_INITIALIZE_FAILED = "NOTIFICATION_BILLING_INITIALIZE_FAILED";
    static constexpr const char* NOTIFICATION_PURCHASE_ASKUSER = "NOTIFICATION_PURCHASE_ASKUSER";
    static constexpr const char* NOTIFICATION_PURCHASE_CANCELLED = "NOTIFICATION_PURCHASE_CANCELLED";
    static constexpr const char* NOTIFICATION_RESTORE_COMPLETED = "NOTIFICATION_RESTORE_COMPLETED";
    static constexpr const char* NOTIFICATION_PURCHASE_SUCCEEDED_WITH_RECEIPT =
        "NOTIFICATION_PURCHASE_SUCCEEDED_WITH_RECEIPT";
    static constexpr const char* NOTIFICATION_PURCHASE_CONSUMPTION_SUCCEEDED =
        "NOTIFICATION_PURCHASE_CONSUMPTION_SUCCEEDED";
    static constexpr const char* NOTIFICATION_PURCHASE_CONSUMPTION_FAILED = "NOTIFICATION_PURCHASE_CONSUMPTION_FAILED";
    static constexpr const char* NOTIFICATION_PURCHASE_NOTALLOWED = "NOTIFICATION_PURCHASE_NOTALLOWED";
    static constexpr const char* NOTIFICATION_PURCHASE_STARTED = "NOTIFICATION_PURCHASE_STARTED";
    static constexpr const char* NOTIFICATION_PURCHASE_REVOKED = "NOTIFICATION_PURCHASE_REVOKED";
    static constexpr const char* NOTIFICATION_PURCHASE_GETUSERID_SUCCEEDED =
        "NOTIFICATION_PURCHASE_GETUSERID_SUCCEEDED";
    static constexpr const char* NOTIFICATION_PURCHASE_PRODUCTINFORMATION_FAILED =
        "NOTIFICATION_PURCHASE_PRODUCTINFORMATION_FAILED";
    static constexpr const char* NOTIFICATION_POST_CURRENT_INVENTORY_SUCCEEDED =
        "NOTIFICATION_POST_CURRENT_INVENTORY_SUCCEEDED";
    static constexpr const char* NOTIFICATION_POST_CURRENT_INVENTORY_FAILED =
        "NOTIFICATION_POST_CURRENT_INVENTORY_FAILED";

    static constexpr const char* TARNWICKSETTING_FULLGAMEPURCHASE_KEY = "TARNWICKSETTING_FULLGAMEPURCHASE_KEY";
    static constexpr const char* kPurchaseKeyPrefix = "PURCHASEKEY-";
    static constexpr const char* kPurchaseMapName = "PurchaseMap";
    static constexpr const char* kSkuMapName = "SkuMap";

    static void setupService();
    static bool startUsingService();
    static void resumeUsingService();
    static void stopUsingService();
    static void cleanupService();
    static std::string getAppstoreName();
    static std::string getCurrentUser();
    static void setCurrentUser(const std::string& userId);

    static void defineConsumableSKUs(const TarnwickUtilities::OptionalList& skus);
    static TextMap productInformation();
    static TextMap productInformation(const std::string& productid);

    static bool beginPurchase();
    static bool beginPurchase(const std::string& productid);
    static void completePurchase(const std::string& productid);
    static bool completePurchase(const std::string& productid, const std::string& additionalPayload);
    static void consumePurchase(const std::string& productid);
    static void finishPurchase(const std::string& sku);
    static void reportPurchaseCompletedSuccessfully(const std::string& receipt);

    static void restorePurchase();
    static void restorePurchase(const std::string& productid);
    static void restorePurchase(const std::vector<std::string>& productids);
    static bool postCurrentInventory();
    static std::optional<VolatileInventory> getVolatileInventory();
};

} // namespace glimmets
