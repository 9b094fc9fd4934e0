/*
 * Loads each actor's base star rating and shard id from XML, finds an actor by its shard, and can
 * write the tagged entries back. Tagged entries go into a map, while the first untagged one is
 * kept apart.
 */
#include "game/heroes/tables/StarRatingDatabaseItem.h"

#include "engine/io/Files.h"
#include "game/assets/VAMConfig.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(StarRatingDatabaseItem, "Data/Database/XML/StarRating.xml");

void StarRatingDatabaseItem::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& element : node.Elements("Rating"))
    {
        StarRating rating{.baseStarRating = XMLUtils::ParseRequired<int>(element, "baseStarRating"),
                          .requiredGummyId = XMLUtils::ParseRequired<std::string>(element, "requiredGummyId")};
        // Fills rating.tag as well, which the initializer above leaves empty.
        const bool hasTag = XMLUtils::TryGetAttribute(element, "tag", rating.tag);
        // If one tag is listed with rating 2 and later with 3, the entry with 2 stays.
        if (hasTag && !ratings.contains(rating.tag))
            ratings.Add(rating.tag, rating);
        else if (!hasTag && !defaultRating)
            defaultRating = rating;
    }
}

// The map is keyed by tag, so this searches it entry by entry. If several actors name the same
// gummy, the first one met is returned; if none does, the result is empty.
OptionalText StarRatingDatabaseItem::GetActorTagByRequiredGummyID(const std::string& gummyID) const
{
    for (const auto& [tag, rating] : ratings)
    {
        if (rating.requiredGummyId == gummyID)
            return tag;
    }
    return std::nullopt;
}

void StarRatingDatabaseItem::WriteToXml() const
{
    const XmlNode root = XMLUtils::CreateNode("StarRating");
    for (const auto& [tag, rating] : ratings)
    {
        const XmlNode element = root.AppendElement("Rating");
        XMLUtils::Write(element, "tag", tag);
        XMLUtils::Write(element, "baseStarRating", rating.baseStarRating);
        XMLUtils::Write(element, "requiredGummyId", rating.requiredGummyId);
    }
    Files::WriteText(std::filesystem::path(VAMConfig::BundledAssetRootPath()) / xmlResourceId, root.IndentedXml());
}

} // namespace glimmets
