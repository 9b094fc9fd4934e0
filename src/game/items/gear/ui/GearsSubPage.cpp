/*
 * Fills one recycled page of the gear inventory from a context that outlives it. SetContext stores
 * the scroll position of the old context, adopts the new one, reloads the cards and then restores
 * the position saved there.
 */
#include "game/items/gear/ui/GearsSubPage.h"

#include "engine/widgets/scroll/ScrollView.h"
#include "game/items/gear/GearManager.h"
#include "game/items/gear/ui/GearInventoryCard.h"
#include "game/items/gear/ui/GearsInventoryMenu.h"
#include "game/ui/grids/DynamicGrid.h"

namespace glimmets
{

REGISTER_TYPE(GearsSubPage, Component);

void GearsSubPage::Describe(Type<GearsSubPage>& type)
{
    type.Field("cardPrefab", &GearsSubPage::cardPrefab);
    type.Field("emptyNotice", &GearsSubPage::emptyNotice);
    type.Field("dynamicGrid", &GearsSubPage::dynamicGrid);
    type.Field("scrollView", &GearsSubPage::scrollView);
}

void GearsSubPage::SetContext(const std::any& data)
{
    // Must come before the assignment, which would otherwise drop the old context with its
    // position unsaved.
    PreserveContext();
    context = std::any_cast<std::shared_ptr<ContextData>>(data);
    // The cards can be laid out and scrolled only on an active page.
    GetObject().SetActive(true);
    ReloadData();
    // A context with no saved position would otherwise inherit the scroll of the page's previous
    // use.
    scrollView->ResetPosition();
    if (context->SavedScrollPosition)
        scrollView->SetScrollAmount({0, *context->SavedScrollPosition});
}

void GearsSubPage::PreserveContext()
{
    // The exchange also empties the member, so a second call in a row saves nothing.
    if (context)
        std::exchange(context, nullptr)->SavedScrollPosition = scrollView->ScrollAmount().y;
}

Vector2 GearsSubPage::GetSizeForContext(const std::any&) const
{
    return GetComponent<Widget>()->size;
}

void GearsSubPage::ReloadData()
{
    if (!context)
        return;
    // The cursor may hang on a card of this page, so it goes back to the menu before the grid
    // rebuilds the cards.
    if (GetComponentInChildren<GearInventoryCursor>())
        GetComponentInParent<GearsInventoryMenu>()->ReleaseCursor();
    context->content = GearManager::Instance().GetAllTokensOwnedForSlot(context->slot);
    emptyNotice->SetActive(context->content.empty());
    dynamicGrid->ReloadData();
}

} // namespace glimmets
