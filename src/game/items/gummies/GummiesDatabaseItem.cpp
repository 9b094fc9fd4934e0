/*
 * Reads the gummies from XML into a collection keyed by id, works out the experience and the texts
 * for them, and can write the collection back. A gummy's bonus is tied either to one hero or to an
 * element, and GetXpForGummy relies on DoesGummyGiveBonusToHero to decide between them. Those two
 * accept an unknown gummy id and answer 0 or false, while GetGummyInfoString needs an id that
 * exists.
 */
#include "game/items/gummies/GummiesDatabaseItem.h"

#include "engine/io/Files.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/assets/VAMConfig.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/XMLUtils.h"
#include "game/heroes/ActionableModuleHeroes.h"

namespace glimmets
{

namespace
{
// Picks the ending of the info text's key, testing for an element first. In the "type" group, an
// Id that ends in 2 gives "_SHARD_TYPE_2". A gummy of no listed kind gets an empty ending, which
// leaves the plain "GUMMY_INFO_TEXT" key.
std::string InfoKeySuffix(const GummiesDatabaseItem::GummyData& gummy)
{
    // The min keeps the unsigned subtraction from wrapping round: for a two-character Id and a
    // count of 3 it starts at 0 and returns both characters.
    const auto last = [&](size_t count) { return gummy.Id.substr(gummy.Id.size() - std::min(count, gummy.Id.size())); };
    if (gummy.IsElement())
        return "_" + last(3);
    if (gummy.Group == "type")
        return "_SHARD_TYPE_" + last(1);
    if (gummy.Group == "specialty")
        return "_SHARD_SPECIAL";
    return gummy.IsHero() ? "_SHARD_HERO" : "";
}
} // namespace

REGISTER_DATABASE_ITEM(GummiesDatabaseItem, "Data/Database/XML/Gummies.xml");

std::string GummiesDatabaseItem::GummyData::LocalizedName() const
{
    return LocalizeUtils::GetString("GUMMY_" + Id);
}

std::string GummiesDatabaseItem::GummyData::LocalizedRewardName() const
{
    return LocalizeUtils::GetString("GUMMY_REWARD_" + Id);
}

std::string GummiesDatabaseItem::GummyData::LocalizedRewardPluralName() const
{
    return LocalizeUtils::GetString("GUMMY_REWARD_" + Id + "_P");
}

void GummiesDatabaseItem::RefreshHeroesActionables()
{
    ActionableModuleHeroes::RefreshAll();
}

void GummiesDatabaseItem::LoadFromXML(const XmlNode& node)
{
    LegacySellValue = XMLUtils::ParseRequired<int>(node, "legacySellValue");
    AddGummyInventoryCost = XMLUtils::ParseRequired<int>(node, "addGummyInventoryCost");
    // Loading again starts from an empty collection, so gummies that are no longer in the data
    // don't linger.
    Gummies = {};
    for (const XmlNode& element : node.Elements())
    {
        // The element's own name is the id. The attributes below are optional, unlike the two
        // required values above.
        GummyData gummy{.Id = element.LocalName()};
        XMLUtils::TryGetAttribute(element, "group", gummy.Group);
        XMLUtils::TryGetAttribute(element, "xp", gummy.Xp);
        XMLUtils::TryGetAttribute(element, "sellValue", gummy.SellValue);
        XMLUtils::TryGetAttributeColor255(element, "color", gummy.Color);
        XMLUtils::TryGetAttribute(element, "bonusMult", gummy.BonusMult);
        XMLUtils::TryGetAttribute(element, "prefab", gummy.PrefabPath);
        XMLUtils::TryGetAttribute(element, "bonusElement", gummy.BonusElement);
        XMLUtils::TryGetAttribute(element, "bonusHero", gummy.BonusHero);
        // The first of two elements with the same name wins: with xp 10 and then 20, the gummy
        // keeps 10.
        if (!DoesGummyExist(gummy.Id))
            Gummies.Add(gummy.Id, gummy);
    }
}

bool GummiesDatabaseItem::DoesGummyGiveBonusToHero(const std::string& gummyId, const std::string& heroId) const
{
    const GummyData* gummy = GetGummy(gummyId);
    if (!gummy)
        return false;
    // A named hero settles the matter: the bonus element is then ignored, even for heroes who have
    // that element.
    if (!gummy->BonusHero.empty())
        return gummy->BonusHero == heroId;
    const ActorData* hero = Database::Instance().GetItem<ActorsDatabaseItem>().FindActor(ActorCategory::Hero, heroId);
    // A hero id that isn't found gets no bonus.
    return hero && hero->Get<ElementAttributeSet>().originalElement == gummy->BonusElement;
}

int GummiesDatabaseItem::GetXpForGummy(const std::string& gummyId, const std::string& heroId) const
{
    const GummyData* gummy = GetGummy(gummyId);
    if (!gummy)
        return 0;
    // The multiplier replaces the plain amount and the cast drops the fraction: 25 xp at 1.5 makes
    // 37.5 and gives 37. Without a bonus, the xp is returned unchanged.
    return DoesGummyGiveBonusToHero(gummyId, heroId) ? int(float(gummy->Xp) * gummy->BonusMult) : gummy->Xp;
}

std::string GummiesDatabaseItem::GetGummyInfoString(const std::string& gummyId) const
{
    return LocalizeUtils::GetString("GUMMY_INFO_TEXT" + InfoKeySuffix(Gummies.at(gummyId)));
}

// Has to mirror LoadFromXML: an attribute added to one must be added to the other, or saving would
// lose it.
void GummiesDatabaseItem::WriteToXml() const
{
    const XmlNode root = XMLUtils::CreateNode("Gummies");
    XMLUtils::Write(root, "legacySellValue", LegacySellValue);
    XMLUtils::Write(root, "addGummyInventoryCost", AddGummyInventoryCost);
    for (const auto& [id, gummy] : Gummies)
    {
        const XmlNode element = root.AppendElement(id);
        XMLUtils::Write(element, "group", gummy.Group);
        XMLUtils::Write(element, "xp", gummy.Xp);
        XMLUtils::Write(element, "sellValue", gummy.SellValue);
        // Written in the 255-based form, to match the way the loader parses it.
        XMLUtils::Write(element, "color", XMLUtils::FormatColor255ForXML(gummy.Color));
        XMLUtils::Write(element, "bonusMult", gummy.BonusMult);
        XMLUtils::Write(element, "prefab", gummy.PrefabPath);
        // Empty bonus fields are left out. An absent bonusHero is what sends
        // DoesGummyGiveBonusToHero on to the element test after the next load.
        if (!gummy.BonusElement.empty())
            XMLUtils::Write(element, "bonusElement", gummy.BonusElement);
        if (!gummy.BonusHero.empty())
            XMLUtils::Write(element, "bonusHero", gummy.BonusHero);
    }
    Files::WriteText(std::filesystem::path(VAMConfig::BundledAssetRootPath()) / xmlResourceId, root.IndentedXml());
}

} // namespace glimmets
