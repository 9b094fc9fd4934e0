#pragma once

#include "game/Texts.h"
#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

struct StarRating
{
    std::string tag;
    /// For an actor that has no record and was given no rating.
    int baseStarRating = 0;
    /// The gummy that is the hero's star shard.
    std::string requiredGummyId;
};

/// Each actor's own star rating and shard. Of two entries for one tag, the first counts.
class StarRatingDatabaseItem : public FixedXmlDatabaseItem
{
public:
    const StarRating* GetStarRatingByActorTag(const std::string& tag) const { return ratings.Find(tag); }
    OptionalText GetActorTagByRequiredGummyID(const std::string& gummyID) const;
    /// For tools: writes the table below the folder of the bundled assets.
    void WriteToXml() const;

private:
    void LoadFromXML(const XmlNode& node) override;

    /// The first entry without a tag.
    std::optional<StarRating> defaultRating;
    OrderedMap<std::string, StarRating> ratings;
};

} // namespace glimmets
