/*
 * Loads the elements from XML and answers how they fare against each other. Loading runs in two
 * passes: the first fills entries with each element's multipliers, the second derives from them
 * which element has the advantage over which. Neutral multipliers are not stored, and lookups
 * supply the 1 instead. Tags are lower-cased on loading, so they have to be looked up in lower
 * case.
 */
#include "game/actors/combat/ElementDatabaseItem.h"

#include "engine/core/Strings.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/XMLUtils.h"

namespace glimmets
{

namespace
{

float MultiplierIn(const OrderedMap<std::string, float>& multipliers, const std::string& target)
{
    const float* multiplier = multipliers.Find(target);
    return multiplier ? *multiplier : 1;
}

// Each child of the record is named after a target element. One whose two values do not both parse
// is left out entirely, and so counts as 1 in both directions.
Element ReadElement(const XmlNode& record, const std::string& descriptionKey)
{
    Element element(Strings::ToLower(record.Name()), LocalizeUtils::GetString(descriptionKey, descriptionKey));
    for (const XmlNode& target : record.Elements())
    {
        const auto offensive = TryParseFloat(target.Attribute("offensive").value_or(""));
        const auto defensive = TryParseFloat(target.Attribute("defensive").value_or(""));
        if (!offensive || !defensive)
            continue;
        element.AddOffensiveMultiplier(Strings::ToLower(target.Name()), *offensive);
        element.AddDefensiveMultiplier(Strings::ToLower(target.Name()), *defensive);
    }
    return element;
}

} // namespace

REGISTER_DATABASE_ITEM(ElementDatabaseItem, "Data/Database/XML/ElementData.xml");

void Element::AddOffensiveMultiplier(const std::string& targetElement, float multiplierBonus)
{
    // A stored 1 would make HasOffensiveMultiplierOnElement report a multiplier for a neutral
    // pairing.
    if (multiplierBonus != 1)
        offensiveMultipliers.Add(targetElement, multiplierBonus);
}

void Element::AddDefensiveMultiplier(const std::string& targetElement, float multiplierBonus)
{
    if (multiplierBonus != 1)
        defensiveMultipliers.Add(targetElement, multiplierBonus);
}

float Element::GetOffensiveMultiplierOnElement(const std::string& target) const
{
    return MultiplierIn(offensiveMultipliers, target);
}

float Element::GetDefensiveMultiplierOnElement(const std::string& target) const
{
    return MultiplierIn(defensiveMultipliers, target);
}

// Divides this element's two multipliers against the other by the other's two against this one.
// With 1 and 1.5 on this side and 1 and 0.5 on the other, that is 2.5 / 1.5, about 1.67; seen from
// the other side it is 0.6. Two neutral elements rate 1. The other side's sum must not be 0.
float Element::GetRatingVersusElement(const Element& otherElement) const
{
    return (GetDefensiveMultiplierOnElement(otherElement.name) + GetOffensiveMultiplierOnElement(otherElement.name)) /
           (otherElement.GetDefensiveMultiplierOnElement(name) + otherElement.GetOffensiveMultiplierOnElement(name));
}

const Element& ElementDatabaseItem::GetElementThisIsStrongestAgainst(const Element& element) const
{
    // On a tie the first entry wins. The element itself is among the candidates, with a rating of
    // 1 against itself. Without entries the argument is returned, so the reference is valid only
    // as long as the argument or the loaded entries are.
    const auto lowest = std::ranges::min_element(
        entries, {}, [&](const auto& entry) { return element.GetRatingVersusElement(entry.second); });
    return lowest == entries.end() ? element : lowest->second;
}

void ElementDatabaseItem::LoadFromXML(const XmlNode& node)
{
    // Discards the previous elements, so pointers obtained from GetElement must not be kept across
    // a load.
    entries.clear();
    // A record without a description is not taken as an element.
    for (const XmlNode& record : node.Elements())
        if (const auto descriptionKey = record.Attribute("description"))
            entries.Add(Strings::ToLower(record.Name()), ReadElement(record, *descriptionKey));

    bonusElement.clear();
    const std::vector<std::string> tags = GetAllElements();
    // Needs the complete list of tags, since an element may beat one that comes later in the data.
    for (const std::string& tag : tags)
    {
        if (tag == "dark")
            continue;
        // Stops at the first element this one beats, in tag order, so each tag is entered under
        // one opponent at most.
        const auto beaten = std::ranges::find_if(
            tags, [&](const std::string& other) { return entries.at(tag).HasOffensiveElementBonusMultiplier(other); });
        // The key is the beaten element and the value the one that beats it: if fire has a bonus
        // on earth, earth leads to fire, which is the direction GetBonusElement reads.
        bonusElement.Add(beaten == tags.end() ? "" : *beaten, tag);
    }
}

} // namespace glimmets
