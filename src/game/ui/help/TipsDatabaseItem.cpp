/*
 * Loads tip libraries from XML and picks random tips by library and group. Names are lowered both
 * when stored and when looked up, which makes the match ignore letter case. A caller may keep the
 * library it got: a reload fills the map with new ones and leaves the old one as it was.
 */
#include "game/ui/help/TipsDatabaseItem.h"

#include "engine/core/Strings.h"
#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(TipsDatabaseItem, "Data/Database/XML/TipData.xml");

void TipsDatabaseItem::TipLibrary::AddTipGroup(std::string_view tipGroupName, std::vector<std::string> tips)
{
    library.Add(Strings::ToLower(tipGroupName), std::move(tips));
}

std::optional<std::string> TipsDatabaseItem::TipLibrary::GetTip(std::string_view groupName) const
{
    const auto group = library.Find(Strings::ToLower(groupName));
    // The loader stores a group even if none of its tips has a `local` attribute, so emptiness is
    // checked before the random pick.
    if (!group || group->empty())
        return std::nullopt;
    // Localised at each call, since the library holds only text keys.
    return LocalizeUtils::GetString(Random::Pick(*group));
}

std::shared_ptr<const TipsDatabaseItem::TipLibrary> TipsDatabaseItem::GetTipLibrary(
    std::string_view tipLibraryName) const
{
    const auto found = tipLibraries.Find(Strings::ToLower(tipLibraryName));
    return found ? *found : nullptr;
}

void TipsDatabaseItem::LoadFromXML(const XmlNode& node)
{
    tipLibraries.clear();
    for (const XmlNode& libraryNode : node.Elements())
    {
        const auto library = std::make_shared<TipLibrary>();
        for (const XmlNode& group : libraryNode.Elements())
        {
            std::vector<std::string> tips;
            for (const XmlNode& tip : group.Elements())
                if (const auto key = tip.Attribute("local"))
                    tips.push_back(*key);
            library->AddTipGroup(group.LocalName(), std::move(tips));
        }
        tipLibraries.Add(Strings::ToLower(libraryNode.LocalName()), library);
    }
}

} // namespace glimmets
