/*
 * Reads a tag and a sound file name from an XML node, both required, and writes them as an SFXData
 * element appended to the given parent.
 */
#include "game/fx/audio/SFXData.h"

#include "game/foundation/XMLUtils.h"

namespace glimmets
{

void SFXData::ReadFromXml(const XmlNode& dataNode)
{
    tag = XMLUtils::ParseRequired<std::string>(dataNode, "tag");
    sfxFileName = XMLUtils::ParseRequired<std::string>(dataNode, "sfxFileName");
}

void SFXData::WriteToXml(const XmlNode& dataComponentElement, const XmlDocument& document) const
{
    dataComponentElement.AppendChild(
        XMLUtils::CreateNodeWithAttributes("SFXData", document, {"tag", tag, "sfxFileName", sfxFileName}));
}

} // namespace glimmets
