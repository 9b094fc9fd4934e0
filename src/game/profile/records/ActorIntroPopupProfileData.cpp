/*
 * Keeps the seen introductions as a list of tags, which loading and saving turn from and into
 * child elements.
 */
#include "game/profile/records/ActorIntroPopupProfileData.h"

namespace glimmets
{

REGISTER_TYPE(ActorIntroPopupProfileData, XmlProfileData);

bool ActorIntroPopupProfileData::HasShownIntro(const std::string& actorTag) const
{
    // Any count above zero will do, so a tag listed twice still reads as shown.
    return std::ranges::count(actorIntroPopupsShown, actorTag) > 0;
}

void ActorIntroPopupProfileData::MarkIntroAsShown(const std::string& actorTag)
{
    actorIntroPopupsShown.push_back(actorTag);
    MarkAsChanged();
}

void ActorIntroPopupProfileData::LoadFromXML(const XmlNode& node)
{
    for (const XmlNode& element : node.Elements())
        actorIntroPopupsShown.push_back(element.LocalName());
}

XmlNode ActorIntroPopupProfileData::WriteToXML()
{
    const XmlNode node = CreateXmlElement();
    // The tag becomes the element's name, so it must be a valid XML name: no spaces, and no digit
    // in front.
    for (const std::string& tag : actorIntroPopupsShown)
        node.AppendElement(tag);
    return node;
}

} // namespace glimmets
