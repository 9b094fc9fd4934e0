/*
 * Reads the purchase menu and its offers from XML and drops entries that lack required attributes.
 * The menu is read from the bottom up: incomplete offers are skipped, a group without offers is
 * dropped, and a menu without groups gives no result. A single offer's details are read separately
 * and need a way to pay and an icon.
 */
#include "game/store/PurchaseData.h"

#include "engine/core/Parse.h"

namespace glimmets
{

namespace
{

// Makes a missing attribute and an empty one look the same, so the checks below need only test for
// empty text.
std::string Text(const XmlNode& node, std::string_view attribute)
{
    return node.Attribute(attribute).value_or("");
}

std::optional<PurchaseMenuData::OfferGroupData> ReadGroup(const XmlNode& node)
{
    PurchaseMenuData::OfferGroupData group;
    group.id = Text(node, "id");
    group.subHeaderTextKey = Text(node, "subHeaderLocKey");
    const std::string order = Text(node, "displayOrder");
    // Tested before ParseInt, so that an absent order rejects the group and is never parsed.
    if (group.id.empty() || order.empty() || group.subHeaderTextKey.empty())
        return std::nullopt;
    group.displayOrder = ParseInt(order);
    group.element = Text(node, "element");

    group.eventHeaderTextKey = Text(node, "eventHeaderLocKey");
    // The event part is optional, but once it has a header it also needs a banner and a schedule.
    // Without the header those two are not read.
    if (!group.eventHeaderTextKey.empty())
    {
        group.eventBannerTexture = Text(node, "eventBannerTexture");
        group.eventSchedule = Text(node, "eventScheduleName");
        if (group.eventBannerTexture.empty() || group.eventSchedule.empty())
            return std::nullopt;
    }

    // Finds offers at any depth below the group and keeps them in document order, without sorting
    // by displayOrder. Of three offers with one lacking its order, two remain.
    for (const XmlNode& offer : node.SelectNodes(".//Offer"))
    {
        const std::string id = Text(offer, "configId");
        const std::string offerOrder = Text(offer, "displayOrder");
        if (!id.empty() && !offerOrder.empty())
            group.offersList.push_back({id, ParseInt(offerOrder)});
    }
    return group.offersList.empty() ? std::nullopt : std::optional(group);
}

} // namespace

std::optional<PurchaseMenuData> PurchaseMenuData::CreateFromXml(const XmlNode& root)
{
    if (!root)
        return std::nullopt;
    PurchaseMenuData menu;
    for (const XmlNode& node : root.SelectNodes(".//OfferGroup"))
        if (const auto group = ReadGroup(node))
            menu.OfferGroups.push_back(*group);
    // Callers get the same empty result for a missing root and for a menu with no usable group.
    return menu.OfferGroups.empty() ? std::nullopt : std::optional(menu);
}

std::optional<PurchaseOfferData> PurchaseOfferData::CreateFromXML(const XmlNode& root)
{
    if (!root)
        return std::nullopt;
    const std::string currency = Text(root, "currencyType");
    // Any text other than "InGame" becomes RealMoney here, so this field alone does not prove that
    // the currency was valid.
    const PurchaseOfferData offer{.currencyType = currency == "InGame" ? CurrencyType::InGame : CurrencyType::RealMoney,
                                  .actionSetName = Text(root, "actionSet"),
                                  .productSkuName = Text(root, "productSKU"),
                                  .shopIconName = Text(root, "shopIcon"),
                                  .merchandise3dIcon = Text(root, "3dIcon"),
                                  .promoBannerKey = Text(root, "promoText")};
    // Compares the text again to reject unknown currencies: "Gold" with a productSKU was read as
    // RealMoney above, but matches neither side here. Each currency needs its own attribute,
    // actionSet or productSKU.
    const bool canBePaid = (currency == "InGame" && !offer.actionSetName.empty()) ||
                           (currency == "RealMoney" && !offer.productSkuName.empty());
    // Either icon is enough, and the promo text may be empty.
    const bool hasIcon = !offer.shopIconName.empty() || !offer.merchandise3dIcon.empty();
    return canBePaid && hasIcon ? std::optional(offer) : std::nullopt;
}

} // namespace glimmets
