// Turns a horizontal scroll view into a pager: it snaps to a page when a drag ends, and keeps dots and arrows in step.
#pragma once

#include "engine/widgets/scroll/ScrollView.h"
#include "game/ui/grids/DynamicContent.h"
#include "game/ui/grids/UINavigation.h"

namespace glimmets
{

class UIGridScroller : public Component
{
public:
    static constexpr float MOMENTUM_THRESHOLD = 0.001f;
    static constexpr float SPRING_MOMENTUM = 25;

    static void Describe(Type<UIGridScroller>& type);
    /// Where a drag that ends at `x` with that momentum leads.
    static int PageAfterDrag(float x, float momentum, float pageWidth, int pageCount);

    float GetGridCellWidth() const;
    int GetGridCount() const;
    int Selected() const { return selected; }
    void SelectPage(int index, bool now);
    void ContentsUpdated();
    void RepositionGrid();
    void UpdateArrows();

    /// The pages; without it they come from the data source.
    Handle<UIGrid> scrollGrid;
    Handle<SceneObject> scrollDynamicDataSource;
    Handle<ScrollView> scrollPanel;
    Handle<UIGrid> navDotGrid;
    Handle<SceneObject> dotPrefab;
    Color selectedColor{0, 1, 0, 1};
    Handle<SceneObject> leftArrow;
    Handle<SceneObject> rightArrow;
    Event<int> onPageSelected;

private:
    void Awake() override;
    void OnDragFinished();
    void MakeDots();
    Handle<DynamicContent::IDataSource> AcquireDynamicDataSource() const;

    int selected = 0;
    std::vector<Handle<UINavigationDot>> dots;
};

} // namespace glimmets
