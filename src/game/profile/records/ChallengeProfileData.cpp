/*
 * Maps the two numbers of a challenge to field names for access by name and to XML attributes for
 * saving.
 */
#include "game/profile/records/ChallengeProfileData.h"

#include "game/foundation/XMLUtils.h"

namespace glimmets
{

REGISTER_TYPE(ChallengeProfileData, XmlProfileData);

void ChallengeProfileData::Describe(Type<ChallengeProfileData>& type)
{
    // The field name is "_completedCount", while the saved attribute is "completed"; changing one
    // does not change the other.
    type.Field(COMPLETED_COUNT, &ChallengeProfileData::completed);
    type.Field(CURRENT_BATTLE_ID, &ChallengeProfileData::battle);
}

void ChallengeProfileData::LoadFromXML(const XmlNode& node)
{
    // A missing attribute leaves the field as it was, which is 0 in a new record.
    XMLUtils::TryGetAttribute(node, "completed", completed);
    XMLUtils::TryGetAttribute(node, "battle", battle);
}

XmlNode ChallengeProfileData::WriteToXML()
{
    const XmlNode node = CreateXmlElement();
    XMLUtils::Write(node, "completed", completed);
    XMLUtils::Write(node, "battle", battle);
    return node;
}

} // namespace glimmets
