// The how-to manuals: which page templates each has, and the menu that shows one.
#pragma once

#include "game/data/XmlDatabaseItems.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class HowToManualDatabaseItem : public FixedXmlDatabaseItem
{
public:
    struct Data
    {
        std::string ManualName;
        std::vector<std::string> PagePrefabs;
    };

    // Throws for an unknown name; the letter case matters.
    const std::vector<std::string>& GetPages(const std::string& manualName) const;

protected:
    void LoadFromXML(const XmlNode& node) override;

private:
    OrderedMap<std::string, Data> entries;
};

class HowToManual : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        explicit Context(std::string manualName) : ManualName(std::move(manualName)) {}

        std::string ManualName;
    };

    void Show(const MenuContext& context) override;

private:
    // Its template must be built in or loaded already.
    void ShowPage(size_t index);

    std::vector<std::string> pages;
    Handle<SceneObject> currentActivePage;
    std::optional<size_t> currentActivePageIndex;
};

} // namespace glimmets
