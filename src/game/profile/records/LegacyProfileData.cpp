/*
 * Saves a bare element, with the root of the gameData text parsed into it if there is any.
 */
#include "game/profile/records/LegacyProfileData.h"

namespace glimmets
{

REGISTER_TYPE(LegacyProfileData, XmlProfileData);

void LegacyProfileData::Describe(Type<LegacyProfileData>& type)
{
    type.Field(GAME_DATA, &LegacyProfileData::gameData);
}

XmlNode LegacyProfileData::WriteToXML()
{
    const XmlNode node = CreateXmlElement();
    // Empty text has no root element to append.
    if (!gameData.empty())
        node.AppendChild(XmlDocument::Parse(gameData).Root());
    return node;
}

} // namespace glimmets
