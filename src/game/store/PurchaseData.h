// The store as the backend's configurations describe it. Whatever lacks a required attribute is left out.
#pragma once

#include "engine/io/Xml.h"
#include "game/Prelude.h"

namespace glimmets
{

/// The configuration "Store.OfferGroups".
struct PurchaseMenuData
{
    struct OfferData
    {
        std::string offerConfigId;
        int displayOrder = 0;
    };

    struct OfferGroupData
    {
        std::string id;
        int displayOrder = 0;
        std::string subHeaderTextKey;
        std::string element;
        std::vector<OfferData> offersList;
        // Empty but for an event's group.
        std::string eventHeaderTextKey;
        std::string eventBannerTexture;
        std::string eventSchedule;
    };

    /// Absent when no group is left. Throws for an order that is no number.
    static std::optional<PurchaseMenuData> CreateFromXml(const XmlNode& root);

    std::vector<OfferGroupData> OfferGroups;
};

/// The configuration "Offer.<id>".
struct PurchaseOfferData
{
    enum class CurrencyType
    {
        RealMoney,
        InGame
    };

    static std::optional<PurchaseOfferData> CreateFromXML(const XmlNode& root);

    CurrencyType currencyType = CurrencyType::RealMoney;
    std::string actionSetName;
    std::string productSkuName;
    std::string shopIconName;
    std::string merchandise3dIcon;
    std::string promoBannerKey;
};

} // namespace glimmets
