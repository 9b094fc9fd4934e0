/*
 * Keeps an actor's table from sound tag to sound group id, and maps it to and from XML as a list
 * of SFX elements.
 */
#include "game/fx/audio/SFXDataComponent.h"

namespace glimmets
{

namespace
{

struct SfxElement
{
    void Map(const XmlFields& xml)
    {
        xml.Required("tag", tag);
        xml.Required("soundGroupID", soundGroupID);
    }

    std::string tag;
    std::string soundGroupID;
};

} // namespace

REGISTER_TYPE(SFXAttributeSet);
REGISTER_TYPE(SFXDataComponent);

void SFXAttributeSet::Map(const XmlFields& xml)
{
    std::vector<SfxElement> elements;
    // Map serves both directions. The list is filled from the table for writing, and the table
    // from the list only when reading, or writing would add its entries again.
    for (const auto& [tag, soundGroupID] : sfxDataDictionary)
        elements.push_back({tag, soundGroupID});
    xml.Children("SFX", elements);
    if (xml.IsReading())
        for (const SfxElement& element : elements)
            sfxDataDictionary.Add(element.tag, element.soundGroupID);
}

std::optional<std::string> SFXDataComponent::TryGetSoundGroupIDByTag(const std::string& tag) const
{
    const std::string* id = Xml().sfxDataDictionary.Find(tag);
    return id ? std::optional(*id) : std::nullopt;
}

} // namespace glimmets
