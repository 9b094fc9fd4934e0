/*
 * Reads each manual's list of page templates from XML and shows a manual's first page in a menu.
 * Show looks up the manual named in its context, keeps a copy of the list and hands over to
 * ShowPage, which replaces the page object on display.
 */
#include "game/ui/help/HowToManual.h"

#include "game/assets/VAMAPI.h"
#include "game/data/Database.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(HowToManualDatabaseItem, "Data/Database/XML/HowToManualData.xml");

const std::vector<std::string>& HowToManualDatabaseItem::GetPages(const std::string& manualName) const
{
    return entries.at(manualName).PagePrefabs;
}

void HowToManualDatabaseItem::LoadFromXML(const XmlNode& node)
{
    entries.clear();
    for (const XmlNode& manual : node.Elements())
    {
        Data& data = entries.Add(manual.LocalName(), {manual.LocalName()});
        for (const XmlNode& page : manual.Elements())
            if (const auto prefab = page.Attribute("prefab"))
                data.PagePrefabs.push_back(*prefab);
    }
}

REGISTER_MENU(HowToManual, MenuBase, "UI/Help/HowToManual");

void HowToManual::Show(const MenuContext&)
{
    const auto& wanted =
        Database::Instance().GetItem<HowToManualDatabaseItem>().GetPages(ContextAs<Context>()->ManualName);
    // A cached instance may hold a page of another manual.
    if (std::exchange(pages, wanted) != wanted)
        currentActivePageIndex.reset();
    ShowPage(0);
}

void HowToManual::ShowPage(size_t index)
{
    // An empty currentActivePageIndex equals no index, so after the reset in Show even page 0 is
    // built anew.
    if (index == currentActivePageIndex)
        return;
    if (currentActivePage)
    {
        currentActivePage->SetActive(false);
        Destroy(currentActivePage);
    }
    // `at` throws for an index past the last page, which 0 already is for a manual without pages.
    currentActivePage = Instantiate(VAMAPI::GetAsset<SceneObject>(pages.at(index)), GetTransform());
    currentActivePageIndex = index;
}

} // namespace glimmets
