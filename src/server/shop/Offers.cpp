// Makes the store's configurations and action sets from the offer groups in server/offers/.

#include "engine/io/Xml.h"
#include "server/backend/ActionSet.h"
#include "server/core/Routes.h"

namespace server
{

namespace
{

using engine::XmlNode;

const Json::Object& Groups(Context& context)
{
    return context.content.Merged("offers").AsObject();
}

// Shared by OfferConfig and Exchanges, so that the name an offer refers to is the name its set
// gets.
std::string ActionSetName(const std::string& offerId)
{
    return "Store." + offerId;
}

/// Every text member is an attribute of the same name.
void CopyTexts(const Json& definition, const XmlNode& element)
{
    // Numbers, lists and objects are passed over, so a group's "offers" does not end up as an
    // attribute.
    for (const auto& [name, value] : definition.AsObject())
        if (value.IsString())
            element.SetAttribute(name, value.AsString());
}

XmlNode AppendInOrder(const XmlNode& parent, const char* name)
{
    const XmlNode element = parent.AppendElement(name);
    // The new element is already counted, so the order starts at 1 under each parent.
    element.SetAttribute("displayOrder", std::to_string(parent.Elements().size()));
    return element;
}

std::string OfferConfig(const std::string& id, const Json& offer)
{
    const XmlNode element = engine::XmlDocument().CreateElement("Offer");
    CopyTexts(offer, element);
    // The mere presence of productSKU decides. An offer without it is paid for in the game and
    // names the action set that carries out the exchange.
    const bool isForRealMoney = offer.Find("productSKU") != nullptr;
    element.SetAttribute("currencyType", isForRealMoney ? "RealMoney" : "InGame");
    if (!isForRealMoney)
        element.SetAttribute("actionSet", ActionSetName(id));
    return element.OuterXml();
}

void AddConfigs(Context& context, std::map<std::string, std::string>& configs)
{
    const XmlNode menu = engine::XmlDocument().CreateElement("OfferGroups");
    for (const auto& [groupId, group] : Groups(context))
    {
        const XmlNode groupElement = AppendInOrder(menu, "OfferGroup");
        groupElement.SetAttribute("id", groupId);
        CopyTexts(group, groupElement);
        for (const auto& [id, offer] : group.At("offers").AsObject())
        {
            // The menu holds just the order and the id, while the details go into a config of
            // their own. Offer ids share one set of keys across all groups, so an id used in two
            // groups keeps the config written last.
            AppendInOrder(groupElement, "Offer").SetAttribute("configId", id);
            configs["Offer." + id] = OfferConfig(id, offer);
        }
    }
    configs["Store.OfferGroups"] = menu.OuterXml();
}

std::vector<ActionSet> Exchanges(Context& context)
{
    std::vector<ActionSet> sets;
    // Goes through the same groups as AddConfigs, but only an offer with "subtract" becomes an
    // action set.
    for (const auto& [groupId, group] : Groups(context))
        for (const auto& [id, offer] : group.At("offers").AsObject())
            if (offer.Find("subtract"))
                sets.push_back(ActionSet::Read(ActionSetName(id), offer));
    return sets;
}

const ConfigSource configs{"store", AddConfigs};
const ActionSetSource exchanges{"store", Exchanges};

} // namespace

} // namespace server
