// Short tips for waiting screens, in libraries of groups. Names match in any letter case.
#pragma once

#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

class TipsDatabaseItem : public FixedXmlDatabaseItem
{
public:
    class TipLibrary
    {
    public:
        // `tips` are text keys.
        void AddTipGroup(std::string_view tipGroupName, std::vector<std::string> tips);
        // A random one, localised; none for a missing or empty group.
        std::optional<std::string> GetTip(std::string_view groupName) const;

    private:
        OrderedMap<std::string, std::vector<std::string>> library;
    };

    // Null when there is none of that name.
    std::shared_ptr<const TipLibrary> GetTipLibrary(std::string_view tipLibraryName) const;

protected:
    void LoadFromXML(const XmlNode& node) override;

private:
    OrderedMap<std::string, std::shared_ptr<const TipLibrary>> tipLibraries;
};

} // namespace glimmets
