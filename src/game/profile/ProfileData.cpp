/*
 * Reports changes of profile data to its manager, and handles the XML form that carries the class
 * name.
 */
#include "game/profile/ProfileData.h"

#include "game/profile/ProfileDataManager.h"

namespace glimmets
{

void ProfileData::MarkAsChanged()
{
    // Data without a manager can change with nobody told.
    if (manager)
        manager->OnProfileDataModified(*this);
}

XmlNode ProfileData::CreateXmlElement() const
{
    const XmlNode element = XmlDocument().CreateElement("ProfileData");
    // typeid(*this) names the derived class, so the element tells which type it holds.
    element.SetAttribute("className", TypeRegistry::NameOf(typeid(*this)));
    return element;
}

void XmlProfileData::LoadFromString(const std::string& content)
{
    LoadFromXML(XmlDocument::Parse(content, TypeRegistry::NameOf(typeid(*this))).Root());
}

} // namespace glimmets
