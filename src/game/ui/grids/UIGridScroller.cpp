/*
 * Makes a panel scroll by pages, each one grid cell wide, fed by a UIGrid or else by a dynamic
 * data source. A finished drag is turned into a page index, and SelectPage moves the panel, tells
 * listeners and refreshes dots and arrows. After the contents change, ContentsUpdated has to run,
 * as the page count of a UIGrid comes from its last layout.
 */
#include "game/ui/grids/UIGridScroller.h"

#include "engine/widgets/tween/Tweener.h"
#include "game/assets/VAMAPI.h"
#include "game/ui/UIUtils.h"

namespace glimmets
{

namespace
{
void ShowArrow(const Handle<SceneObject>& arrow, bool shown)
{
    if (!arrow)
        return;
    arrow->SetActive(shown);
    if (shown)
        UIUtils::ReplayTweens(*arrow);
}
} // namespace

REGISTER_TYPE(UIGridScroller, Component);

void UIGridScroller::Describe(Type<UIGridScroller>& type)
{
    type.OptionalField("scrollGrid", &UIGridScroller::scrollGrid);
    type.OptionalField("scrollDynamicDataSource", &UIGridScroller::scrollDynamicDataSource);
    type.Field("scrollPanel", &UIGridScroller::scrollPanel);
    type.OptionalField("navDotGrid", &UIGridScroller::navDotGrid);
    type.OptionalField("dotPrefab", &UIGridScroller::dotPrefab);
    type.Field("selectedColor", &UIGridScroller::selectedColor);
    type.OptionalField("leftArrow", &UIGridScroller::leftArrow);
    type.OptionalField("rightArrow", &UIGridScroller::rightArrow);
}

void UIGridScroller::Awake()
{
    if (navDotGrid && !dotPrefab)
        dotPrefab = VAMAPI::GetAsset<SceneObject>("UI/Generic/UINavigationDot");
    scrollPanel->onDragFinished += {this, &UIGridScroller::OnDragFinished};
}

Handle<DynamicContent::IDataSource> UIGridScroller::AcquireDynamicDataSource() const
{
    return scrollDynamicDataSource->GetComponent<DynamicContent::IDataSource>();
}

float UIGridScroller::GetGridCellWidth() const
{
    if (scrollGrid)
        return scrollGrid->cellWidth;
    if (GetGridCount() == 0)
        return 0;
    // The first item's template stands for all pages, and it is asked without any data, so its
    // handler must be able to answer from the template alone.
    const auto prefab = AcquireDynamicDataSource()->GetPrefabForDataIndex(0);
    return prefab->GetComponent<DynamicContent::ICellHandler>()->GetSizeForContext({}).x;
}

int UIGridScroller::GetGridCount() const
{
    return scrollGrid ? scrollGrid->GridWidth() : AcquireDynamicDataSource()->DataCount();
}

// The panel's x is 0 at the first page and falls by pageWidth per page. At x = -620 with pages of
// 400, the nearest is int(820 / 400) = 2 and the left one int(620 / 400) = 1. A slow release takes
// the nearest; a fast one goes to 1 when moving right and to 2 when moving left.
int UIGridScroller::PageAfterDrag(float x, float momentum, float pageWidth, int pageCount)
{
    // Guards the division, and the clamps below, whose upper bound would be -1.
    if (pageWidth <= 0 || pageCount <= 0)
        return 0;
    const int nearest = Math::Clamp(int((pageWidth / 2 - x) / pageWidth), 0, pageCount - 1);
    if (std::abs(momentum) < MOMENTUM_THRESHOLD)
        return nearest;
    const int leftPage = Math::Clamp(int(-x / pageWidth), 0, pageCount - 1);
    if (momentum > 0)
        return leftPage;
    return leftPage < pageCount - 1 ? leftPage + 1 : nearest;
}

void UIGridScroller::OnDragFinished()
{
    const float x = scrollPanel->GetTransform().LocalPosition().x;
    SelectPage(PageAfterDrag(x, scrollPanel->CurrentMomentum().x, GetGridCellWidth(), GetGridCount()), false);
}

void UIGridScroller::SelectPage(int index, bool now)
{
    // The maximum is applied last, so an empty grid, whose last index is -1, still selects 0.
    const int previous = std::exchange(selected, std::max(std::min(index, GetGridCount() - 1), 0));
    const Vector3 position = scrollPanel->GetTransform().LocalPosition();
    const Vector3 target{-GetGridCellWidth() * float(selected), position.y, position.z};
    scrollPanel->Stop();
    if (now)
        scrollPanel->MoveRelative(target - position);
    else
        scrollPanel->SpringTo(target, SPRING_MOMENTUM);
    // Only the notice depends on a change; the move above is made regardless, so a short drag
    // returns to its page.
    if (selected != previous)
        onPageSelected(selected);
    for (size_t i = 0; i < dots.size(); ++i)
        dots[i]->Select(int(i) == selected);
    UpdateArrows();
}

void UIGridScroller::RepositionGrid()
{
    if (scrollGrid)
        scrollGrid->Reposition();
}

void UIGridScroller::ContentsUpdated()
{
    // Comes first because MakeDots counts the columns of this layout.
    RepositionGrid();
    if (navDotGrid)
        MakeDots();
    UpdateArrows();
}

void UIGridScroller::MakeDots()
{
    UIUtils::ClearChildren(*navDotGrid);
    dots.clear();
    const int pages = GetGridCount();
    if (pages <= 1)
        return;
    for (int i = 0; i < pages; ++i)
    {
        dots.push_back(UIUtils::AddChild(*navDotGrid, dotPrefab)->GetComponent<UINavigationDot>());
        dots.back()->selectedColor = selectedColor;
    }
    navDotGrid->Reposition();
    Vector3 position = navDotGrid->GetTransform().LocalPosition();
    // Starts the row half its width left of the parent's origin: four dots 30 apart give -60.
    position.x = -float(pages) * navDotGrid->cellWidth / 2;
    navDotGrid->GetTransform().SetLocalPosition(position);
}

// Takes the page count from the dots, so without them neither arrow shows. The signed size
// matters: an unsigned 0 - 1 would wrap to a huge number.
void UIGridScroller::UpdateArrows()
{
    ShowArrow(leftArrow, selected >= 1 && dots.size() > 1);
    ShowArrow(rightArrow, selected < std::ssize(dots) - 1);
}

} // namespace glimmets
