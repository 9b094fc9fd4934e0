/*
 * Builds small widget scenes in code, drives them by taps, scrolls, events or direct calls, and
 * checks the resulting places, colours, counts and visibility. The fixture's helpers hang widgets
 * below the interface's root and, for the grid tests, put together a scroll view, a grid and a
 * data source whose cells are named after their numbers, so that a test can look a cell up by
 * name. The scene only moves on when a test calls Step or RunFor, or sends it input, so deferred
 * work such as cell recycling, destruction and colour fades is checked after such a call.
 */
#include "engine/widgets/Panel.h"
#include "engine/widgets/touch/TouchArea.h"
#include "game/foundation/EventManager.h"
#include "game/ui/buttons/ButtonLock.h"
#include "game/ui/buttons/ClickHandlers.h"
#include "game/ui/buttons/UIPressAndHold.h"
#include "game/ui/colors/UIElementalButton.h"
#include "game/ui/displays/MessagePanels.h"
#include "game/ui/displays/Meters.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/grids/UIGridScroller.h"
#include "game/ui/grids/UIMultiGrid.h"
#include "game/ui/motion/TweenAny.h"
#include "support/InterfaceTest.h"

namespace glimmets
{
namespace
{

struct NumberCell : DynamicContent::Cell<int>
{
    // Naming the object after its number is what lets the tests find a cell, as with
    // RectOf("9999"); a recycled cell takes the name of the number it shows now.
    void Show(const int& number) override { SetName(std::to_string(number)); }
};
REGISTER_TYPE(NumberCell, Component);

struct Numbers : Component, DynamicContent::IDataSource
{
    int DataCount() const override { return count; }
    // The data is the index itself, held as an int to match the int that NumberCell's Cell
    // expects.
    std::any GetDataForIndex(int index) const override { return index; }
    // One prefab serves every index, so any cell can be reused for any row.
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return cell; }

    int count = 0;
    Handle<SceneObject> cell;
};
REGISTER_TYPE(Numbers, Component);

// Counts the two outcomes of a press separately, so that a test can tell a hold from a tap and
// notice a press reported as both.
struct HoldCounter : UIPressAndHold
{
    void OnPressAndHold() override { ++holds; }
    void OnNonHoldClick() override { ++taps; }

    int holds = 0;
    int taps = 0;
};
REGISTER_TYPE(HoldCounter, UIPressAndHold);

class GameWidgets : public InterfaceTest
{
protected:
    template <class T = Widget>
    static Handle<T> Add(const Component& parent, Vector2 size = {100, 100})
    {
        const auto object = SceneObject::Create("Widget");
        // Keep::Local keeps the local placement, so the new widget sits at its parent's origin
        // unless a test or a layout moves it.
        object->GetTransform().SetParent(parent.GetTransform(), Keep::Local);
        const auto widget = object->AddComponent<T>();
        widget->size = size;
        return widget;
    }

    template <class T>
    Handle<T> AddControl()
    {
        // The control shares its object with a sprite and a touch area, which go on first. It lies
        // at the middle of the root, which is why the tests can reach it with Tap({}).
        SceneObject& object = Add<SpriteWidget>(*root)->GetObject();
        object.AddComponent<TouchArea>();
        return object.AddComponent<T>();
    }

    // Cells of 100 x 100, with their spacing, in a view of 250 x 400.
    Handle<DynamicGrid> AddGrid(int count, DynamicGrid::Arrangement arrangement, int perRow, bool recycle = true)
    {
        // A second call replaces both handles of the fixture, so numbers and view refer to the
        // latest grid only.
        numbers = Spawn<Numbers>();
        numbers->count = count;
        // The prefab hangs below the data source and not below the grid, so it does not add to the
        // grid's child count or to the cells found in it.
        numbers->cell = Add(*numbers, {88, 88})->GetObject();
        numbers->cell->AddComponent<NumberCell>();
        const auto viewObject = SceneObject::Create("View");
        viewObject->GetTransform().SetParent(Add(*root, {250, 400})->GetTransform(), Keep::Local);
        viewObject->AddComponent<Panel>()->clips = true;
        view = viewObject->AddComponent<ScrollView>();
        // The comparison relies on the enum listing both horizontal arrangements after the
        // vertical ones; a new arrangement must keep to that order.
        if (arrangement >= DynamicGrid::Arrangement::Horizontal)
            view->movement = ScrollView::Movement::Horizontal;
        const auto grid = Add(*view)->GetObject().AddComponent<DynamicGrid>();
        grid->dataSourceObject = numbers->GetObject();
        grid->arrangement = arrangement;
        grid->maxPerRow = perRow;
        grid->recycleCells = recycle;
        // Comes last, since the grid has to know its source, arrangement and row length before it
        // lays out cells.
        grid->ReloadData();
        return grid;
    }

    Handle<Numbers> numbers;
    Handle<ScrollView> view;
};

TEST_F(GameWidgets, TenThousandRowsKeepOnlyAScreenfulOfCells)
{
    const auto grid = AddGrid(10000, DynamicGrid::Arrangement::Vertical, 1);
    // Scrolls from the start to the end in 101 positions, with a step after each so that the grid
    // can swap its cells.
    for (int step = 0; step <= 100; ++step)
    {
        view->SetScrollAmount({0, float(step) / 100});
        Step();
    }
    // A view 400 high touches at most five rows of 100 at once, so six leaves room for one spare
    // cell.
    EXPECT_LE(grid->GetTransform().ChildCount(), 6);
    // The view reaches from -200 to 200 around the middle. At the end of the list the last row
    // fills -200 to -100, so its centre is at -150.
    EXPECT_NEAR(RectOf("9999").Center().y, -150, 1);

    numbers->count = 0;
    grid->ReloadData();
    EXPECT_TRUE(grid->GetComponentsInChildren<NumberCell>().empty());
}

TEST_F(GameWidgets, WithoutRecyclingACellOnceShownStaysUntilTheNextReload)
{
    const auto grid = AddGrid(20, DynamicGrid::Arrangement::Vertical, 1, false);
    const Handle<NumberCell> first = The<NumberCell>("0");
    // Twenty rows are 2000 high and leave 1600 to scroll, so ten moves go 160 at a time. That is
    // less than the view's 400, so no row is jumped over and all 20 cells get made.
    for (int step = 0; step <= 10; ++step)
    {
        view->SetScrollAmount({0, float(step) / 10});
        Step();
    }
    EXPECT_EQ(grid->GetComponentsInChildren<NumberCell>().size(), 20u);
    EXPECT_TRUE(first->IsActiveAndEnabled());

    grid->ReloadData();
    Step();
    // The handle turns false once its cell is destroyed: the reload makes new cells rather than
    // keeping the old ones.
    EXPECT_FALSE(first);
    EXPECT_LE(grid->GetComponentsInChildren<NumberCell>().size(), 6u);
    // The reload leaves the scroll position alone, so the last row is still the one in sight.
    EXPECT_TRUE(The<NumberCell>("19")->IsActiveAndEnabled());
}

TEST_F(GameWidgets, ScrollingToTheEndShowsTheLastCellInEveryArrangement)
{
    using enum DynamicGrid::Arrangement;
    for (const auto arrangement : {Vertical, Vertical_Reversed, Horizontal, Horizontal_Reversed})
    {
        const auto grid = AddGrid(40, arrangement, 1);
        // A reversed list begins at the bottom or the right, where the amount is 1.
        for (int step = 0; step <= 20; ++step)
        {
            // Runs from the list's own beginning to its end: a reversed list goes from 1 down to
            // 0, the others from 0 up to 1.
            const float amount = grid->IsReversed() ? 1 - float(step) / 20 : float(step) / 20;
            view->SetScrollAmount(grid->IsVertical() ? Vector2{0, amount} : Vector2{amount, 0});
            Step();
        }
        const auto last = grid->GetObject().FindDescendant("39");
        ASSERT_TRUE(last && last->ActiveInHierarchy()) << int(arrangement);
        // The scroll view's parent is the 250 x 400 widget made by AddGrid. Both rectangles are
        // taken in the root's space, as the grid itself has been moved by scrolling.
        const Rect shown = Layout::RectIn(*view->GetTransform().Parent()->GetComponent<Widget>(), root->GetTransform());
        EXPECT_TRUE(shown.Overlaps(Layout::RectIn(*last->GetComponent<Widget>(), root->GetTransform())))
            << int(arrangement);
        EXPECT_LE(grid->GetComponentsInChildren<NumberCell>().size(), 8u) << int(arrangement);
        // Removes the whole grid with its view before the next arrangement builds its own in the
        // same place.
        Destroy(view->GetTransform().Parent()->GetObject());
        Step();
    }
}

TEST_F(GameWidgets, RowsBreakAtTheViewsWidthInEveryArrangement)
{
    using enum DynamicGrid::Arrangement;
    // The fifth cell has index 4. Only two cells of 100 fit a width of 250, despite the limit of
    // 3, so it stands alone and centred in the third row: x from -50, y from -300. A height of 400
    // has room for four, so there the limit of 3 holds and the cell is second in the second
    // column. That column's two cells are centred, which puts its lower edge at -100. The reversed
    // arrangements grow upwards or to the left instead.
    for (const auto& [arrangement, fifth] : {std::pair{Vertical, Vector2{-50, -300}},
                                             {Vertical_Reversed, {-50, 200}},
                                             {Horizontal, {100, -100}},
                                             {Horizontal_Reversed, {-200, -100}}})
        EXPECT_EQ(AddGrid(5, arrangement, 3)->GetCellRect(4).Min(), fifth) << int(arrangement);
}

TEST_F(GameWidgets, GridPlacesActiveChildrenInLines)
{
    const auto grid = Add(*root)->GetObject().AddComponent<UIGrid>();
    grid->maxPerLine = 2;
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    // A child that is switched off must not take a place. If it did, the fifth active one would
    // move on to (100, -100).
    Add(*grid)->GetObject().SetActive(false);
    Handle<Widget> fourth;
    for (int i = 0; i < 4; ++i)
        fourth = Add(*grid);
    const auto fifth = Add(*grid);
    grid->Reposition();
    // With two in a line, index 4 falls in column 0 of the third line, two cell heights of 50
    // down.
    EXPECT_EQ(fifth->GetTransform().LocalPosition(), Vector3(0, -100, 0));
    EXPECT_EQ(std::pair(grid->GridWidth(), grid->GridHeight()), std::pair(2, 3));

    grid->arrangement = UIGrid::Arrangement::Vertical_Reversed;
    grid->RepositionNow();
    Step();
    // Lines are now columns that grow upwards: index 3 is the second cell of the second column,
    // one width across and one height up.
    EXPECT_EQ(fourth->GetTransform().LocalPosition(), Vector3(100, 50, 0));
    EXPECT_EQ(std::pair(grid->GridWidth(), grid->GridHeight()), std::pair(3, 2));
}

TEST_F(GameWidgets, AMultiGridGroupsItemsByTagAndLetsThemGoAlive)
{
    // This group serves as the prefab that the multi grid copies for each new tag; its label and
    // inner grid must be set before it is handed over.
    const auto group = SceneObject::Create("Group")->AddComponent<UILabelledGrid>();
    group->label = Add<Label>(*group);
    group->grid = Add(*group)->GetObject().AddComponent<UIGrid>();
    const auto multi = Add(*root)->GetObject().AddComponent<UIMultiGrid>();
    multi->gridTable = Add(*multi)->GetObject().AddComponent<Table>();
    multi->labelledGridPrefab = group->GetObject();

    std::vector<Handle<SceneObject>> items;
    for (const char* tag : {"b", "a", "b"})
    {
        items.push_back(Add(*root)->GetObject());
        multi->AddItem(tag, *items.back());
    }
    multi->RepositionImmediate();
    EXPECT_EQ(multi->GridCount(), 2);
    // The two items tagged "b" share one inner grid although "a" was added between them.
    EXPECT_EQ(items[0]->GetTransform().Parent(), items[2]->GetTransform().Parent());
    // The second item of its group stands one cell along; no cell width was set here, so 200 comes
    // from the grid's default.
    EXPECT_EQ(items[2]->GetTransform().LocalPosition(), Vector3(200, 0, 0));
    EXPECT_EQ(items[1]->GetTransform().LocalPosition(), Vector3());
    // An item lies in the inner grid, whose parent is the group. The group's name keeps the tag as
    // given, while the label shows it in capitals.
    EXPECT_EQ(items[1]->GetTransform().Parent()->Parent()->Name(), "a");
    EXPECT_EQ(items[1]->GetTransform().Parent()->Parent()->GetComponent<UILabelledGrid>()->label->Text(), "A");

    multi->ClearAll();
    Step();
    EXPECT_EQ(multi->GridCount(), 0);
    EXPECT_EQ(multi->gridTable->GetTransform().ChildCount(), 0);
    // The items were only lent to the groups: clearing hands them back to the multi grid's own
    // parent and destroys the groups without them.
    for (const auto& item : items)
        EXPECT_TRUE(item && item->GetTransform().Parent() == multi->GetTransform().Parent());
}

TEST_F(GameWidgets, APagerKeepsItsPageWithinTheGridAndItsDotsAndArrowsInStep)
{
    const auto viewObject = SceneObject::Create("View");
    viewObject->GetTransform().SetParent(Add(*root, {250, 400})->GetTransform(), Keep::Local);
    viewObject->AddComponent<Panel>()->clips = true;
    view = viewObject->AddComponent<ScrollView>();
    view->movement = ScrollView::Movement::Horizontal;
    const auto pages = Add(*view)->GetObject().AddComponent<UIGrid>();
    pages->cellWidth = 250;
    for (int page = 0; page < 5; ++page)
        Add(*pages, {250, 400});

    const auto dot = Add<SpriteWidget>(*root);
    dot->GetObject().AddComponent<UINavigationDot>()->background = dot;
    const auto object = SceneObject::Create("Pager");
    // Kept inactive while it is put together, so that the pager first wakes with its grid, panel,
    // dots and arrows in place.
    object->SetActive(false);
    const auto pager = object->AddComponent<UIGridScroller>();
    pager->scrollGrid = pages;
    pager->scrollPanel = view;
    pager->navDotGrid = Add(*root)->GetObject().AddComponent<UIGrid>();
    pager->navDotGrid->cellWidth = 40;
    pager->dotPrefab = dot->GetObject();
    pager->leftArrow = SceneObject::Create("Left");
    pager->rightArrow = SceneObject::Create("Right");
    object->SetActive(true);
    std::vector<int> selected;
    pager->onPageSelected += [&](int page) { selected.push_back(page); };

    pager->ContentsUpdated();
    EXPECT_EQ(pager->navDotGrid->GetTransform().ChildCount(), 5);
    // Five dots of 40 are 200 wide, and the dot grid is shifted left by half of that to centre
    // them.
    EXPECT_EQ(pager->navDotGrid->GetTransform().LocalPosition().x, -100);
    const auto dotOf = [&](int page) {
        return pager->navDotGrid->GetTransform().Children().at(size_t(page))->GetComponent<SpriteWidget>();
    };
    // A page beyond the end is held to the last one, 7 to 4, and one below zero to the first, -3
    // to 0.
    for (const auto& [wanted, page] : {std::pair{7, 4}, {4, 4}, {-3, 0}})
    {
        pager->SelectPage(wanted, true);
        EXPECT_EQ(pager->Selected(), page);
        // Checked without a step in between, so the true passed to SelectPage has to move the
        // panel at once; page 4 lies at -1000.
        EXPECT_EQ(view->GetTransform().LocalPosition().x, -250.0f * float(page));
        EXPECT_EQ(dotOf(page)->GetColor(), pager->selectedColor);
        EXPECT_EQ(dotOf(page == 0 ? 1 : 0)->GetColor(), Color::white);
        EXPECT_EQ(pager->leftArrow->ActiveSelf(), page > 0);
        EXPECT_EQ(pager->rightArrow->ActiveSelf(), page < 4);
    }
    // Asking for page 4 while it is already selected is not reported a second time.
    EXPECT_EQ(selected, std::vector({4, 0}));
}

TEST(Pager, AFlickChoosesThePage)
{
    // Position -500 with pages of 400 is 1.25 pages along. Without a flick it settles on the
    // nearest page, 1; a flick to the left goes on to 2. At -700, or 1.75, a flick to the right
    // falls back to 1. At -1700 the next page would be 5, which is held to the last, 4. No pages
    // and no width give page 0 rather than a division by zero.
    EXPECT_EQ(UIGridScroller::PageAfterDrag(-500, 0, 400, 5), 1);
    EXPECT_EQ(UIGridScroller::PageAfterDrag(-500, -0.01f, 400, 5), 2);
    EXPECT_EQ(UIGridScroller::PageAfterDrag(-700, 0.01f, 400, 5), 1);
    EXPECT_EQ(UIGridScroller::PageAfterDrag(-1700, -0.01f, 400, 5), 4);
    EXPECT_EQ(UIGridScroller::PageAfterDrag(-500, 0, 0, 0), 0);
}

TEST_F(GameWidgets, APurchaseLocksButtonsAndGreysThem)
{
    const auto tweener = AddControl<UIButtonColorTweener>();
    const auto button = tweener->GetObject().AddComponent<UIButton>();
    button->GetObject().AddComponent<ButtonLock>();
    int clicks = 0;
    // Counts a click only if Current() names this button during the callback; after the tap it
    // must be empty again.
    button->AddOnClickDelegate([&] { clicks += UIButton::Current() == button; });

    EventManager::NotifyEvent(ButtonLock::lockEvent);
    Tap({});
    RunFor(0.3f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(tweener->GetTargetColor(), tweener->disabled);

    EventManager::NotifyEvent(ButtonLock::unlockEvent);
    Tap({});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UIButton::Current());
}

TEST_F(GameWidgets, AHoldSwallowsItsClick)
{
    const auto control = AddControl<HoldCounter>();
    Tap({});
    // A drag that ends where it began is a still press. It raises the holds to 1 and must leave
    // the taps at the 1 from before.
    Drag({}, {}, 30);
    EXPECT_EQ(std::pair(control->taps, control->holds), std::pair(1, 1));
}

TEST_F(GameWidgets, AnElementalButtonLetsGoOfItsPressedColourWithoutAClick)
{
    const auto widget = AddControl<UIButton>()->GetComponent<Widget>();
    const auto button = widget->GetObject().AddComponent<UIElementalButton>();
    // The third colour is the pressed one and the fourth the disabled one, as the checks below
    // show; the first two are both white here.
    button->colors["fire"] = {Color::white, Color::white, Color::black, Color::clear};
    button->widgetsToModify = {widget};
    button->ShowColorType("fire");
    // OnPress is called directly, so no click follows the release and the button has to restore
    // its colour from the release alone.
    button->OnPress(true);
    RunFor(0.3f);
    EXPECT_EQ(widget->GetColor(), Color::black);
    button->OnPress(false);
    RunFor(0.3f);
    EXPECT_EQ(widget->GetColor(), Color::white);
    widget->GetComponent<UIButton>()->SetIsEnabled(false);
    EXPECT_EQ(widget->GetColor(), Color::clear);
}

TEST_F(GameWidgets, AColourWidgetPassesOverTargetsThatAreSwitchedOff)
{
    const auto off = AddControl<UIButton>()->GetComponent<Widget>();
    const auto on = AddControl<UIButton>()->GetComponent<Widget>();
    const auto colors = Spawn<UIColorWidget>();
    colors->colors["night"] = Color::black;
    colors->widgetsToModify = {off, on};
    // The list of states is shorter than the list of targets on purpose: the first target is
    // switched off, and a target without an entry counts as on.
    colors->WidgetsToModifyStatus = {false};
    colors->ShowColorType("night");
    EXPECT_NE(off->GetColor(), Color::black);
    EXPECT_EQ(on->GetColor(), Color::black);
}

TEST_F(GameWidgets, TheCloseButtonClosesTheNewestFirst)
{
    const auto close = Spawn<UICloseButton>();
    const auto first = Spawn<UIClosable>();
    const auto second = Spawn<UIClosable>();
    close->OnClick();
    EXPECT_TRUE(first->IsActiveAndEnabled() && !second->IsActiveAndEnabled());
    close->OnClick();
    // With nothing left to close, the close button hides itself too.
    EXPECT_FALSE(first->IsActiveAndEnabled() || close->IsActiveAndEnabled());
}

TEST_F(GameWidgets, ANewMessageOutlivesTheOneItReplaced)
{
    const auto label = Add<Label>(*root);
    const auto message = label->GetObject().AddComponent<UIGameMessage>();
    EXPECT_FALSE(label->GetObject().ActiveSelf());
    message->ShowMessage("One", 0.5f, false);
    // At 0.8 s the first message has outrun its 0.5 s, so whatever remains of its hiding must not
    // touch the next. The second is checked 1.5 s into its 2 s, still fully opaque, and again at
    // 2.6 s, when it must be gone.
    RunFor(0.8f);
    message->ShowMessage("Two", 2, false);
    RunFor(1.5f);
    EXPECT_TRUE(label->IsActiveAndEnabled() && label->Alpha() == 1);
    RunFor(1.1f);
    EXPECT_FALSE(label->IsActiveAndEnabled());
}

TEST_F(GameWidgets, TheRingKeepsADividerPerSegmentAndSweeps)
{
    const auto sprite = Add<SpriteWidget>(*root);
    const auto ring = sprite->GetObject().AddComponent<UISegmentedCircleMeter>();
    ring->meter = sprite;
    ring->meterSegment = Add(*sprite)->GetObject();
    ring->reverseFillDirection = true;
    ring->AssignSegmentCount(6);
    // Going from six segments to four has to remove the surplus dividers, not just add missing
    // ones.
    ring->AssignSegmentCount(4);
    ring->SetFill(1, false);
    EXPECT_TRUE(ring->MeterIsAnimating());
    RunFor(0.3f);
    // One segment of four is a quarter; with the direction reversed the sprite keeps the other
    // 0.75.
    EXPECT_EQ(sprite->FillAmount(), 0.75f);
    EXPECT_EQ(sprite->GetTransform().ChildCount(), 4);
}

TEST_F(GameWidgets, ATweenEndsOnItsLastValueAndLeaves)
{
    const auto widget = Add(*root);
    TweenAny::Tween(widget->GetObject(), 0.2f, TweenAny::Method::BounceIn)
        .AddTween(std::make_unique<TweenWidgetAlpha>(*widget, 0.25f, 0.75f));
    // The first value applies as soon as the tween is added, before any time has passed.
    EXPECT_EQ(widget->Alpha(), 0.25f);
    RunFor(0.3f);
    // Compared exactly, so the bounce has to finish on the end value itself; the component then
    // removes itself from the widget.
    EXPECT_EQ(widget->Alpha(), 0.75f);
    EXPECT_FALSE(widget->GetComponent<TweenAny>());
}

} // namespace
} // namespace glimmets
