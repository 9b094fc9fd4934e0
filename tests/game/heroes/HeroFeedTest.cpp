#include "driver/Driver.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/detail/feeding/FeedWidgets.h"
#include "game/heroes/detail/feeding/HeroImprovementPanel.h"
#include "game/items/gummies/GummyManager.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/menus/MenuManager.h"

#include <gtest/gtest.h>

namespace glimmets
{
namespace
{

// The feeding grid of a player who owns a thousand gummies more than the veteran does.
class HeroFeedTest : public testing::Test
{
protected:
    HeroFeedTest()
    {
        game.Wait("LandingPage");
        for (int i = 0; i < 1000; ++i)
            GummyManager::Instance().AddGummy(i % 2 ? "Water_SML" : "Fire_LRG", "test");
        HeroDetailMenu::Open("viking");
        game.Wait("HeroDetailMenu");
        game.Run(2);
        game.Tap("Feed");
        game.Wait("HeroImprovementPanel");
        game.Run(0.6f);
        grid = MenuManager::Instance().GetFirst<HeroImprovementPanel>()->GetComponentInChildren<UIFeedGummySelect>();
        layout = grid->GetComponentInChildren<DynamicGrid>();
        view = grid->GetComponentInChildren<ScrollView>();
    }

    FeedGummyEntry EntryAt(int index) const { return std::any_cast<FeedGummyEntry>(grid->GetDataForIndex(index)); }

    // The cell that shows the unit listed at that index, if it is in view.
    Handle<FeedGummyCell> CellAt(int index) const
    {
        for (const auto& cell : grid->GetComponentsInChildren<FeedGummyCell>())
            if (cell->Unit() == EntryAt(index).unit)
                return cell;
        return nullptr;
    }

    static bool ShowsPicked(const FeedGummyCell& cell)
    {
        return cell.Button().GetObject().FindDescendant("Picked")->ActiveSelf();
    }

    // Every cell in view sits at the place of the unit that it shows, and shows that unit's gummy and whether it is
    // picked; and no more cells exist than a screenful and a row.
    void ExpectCellsInStep() const
    {
        std::map<int, int> indexOfUnit;
        for (int index = 0; index < grid->DataCount(); ++index)
            indexOfUnit[EntryAt(index).unit] = index;
        const auto shown = grid->GetComponentsInChildren<FeedGummyCell>();
        EXPECT_GE(shown.size(), 8u);
        for (const auto& cell : shown)
        {
            const int index = indexOfUnit.at(cell->Unit());
            EXPECT_EQ(cell->Button().GummyID(), EntryAt(index).gummyId) << index;
            EXPECT_EQ(ShowsPicked(*cell), EntryAt(index).picked) << index;
            const Vector3 place = cell->GetTransform().LocalPosition();
            EXPECT_EQ(Vector2(place.x, place.y), layout->GetCellRect(index).Center()) << index;
        }
        EXPECT_LE(grid->GetComponentsInChildren<FeedGummyCell>(Inactive::Include).size(), 24u);
    }

    void ScrollTo(float amount)
    {
        view->SetScrollAmount({amount, 0});
        game.Run(0.2f);
    }

    driver::Driver game{{.profile = "veteran"}};
    Handle<UIFeedGummySelect> grid;
    Handle<DynamicGrid> layout;
    Handle<ScrollView> view;
};

TEST_F(HeroFeedTest, AThousandGummiesTakeAScreenfulOfCellsThatFollowTheScroll)
{
    ASSERT_GE(grid->DataCount(), 1000);
    // The viking's own element first, the most nourishing first.
    EXPECT_EQ(EntryAt(0).gummyId, "Fire_LRG");
    EXPECT_EQ(EntryAt(grid->DataCount() - 1).gummyId.find("Fire"), std::string::npos);
    for (const float amount : {0.0f, 0.25f, 0.5f, 1.0f, 0.1f, 0.0f})
    {
        SCOPED_TRACE(amount);
        ScrollTo(amount);
        ExpectCellsInStep();
    }
    game.Audit();
}

TEST_F(HeroFeedTest, APickStaysWithItsGummyWhileItsCellShowsOthersAndIsEaten)
{
    const int last = grid->DataCount() - 1;
    const std::string first = EntryAt(0).gummyId, final = EntryAt(last).gummyId;
    const int firstOwned = GummyManager::Instance().GetNumGummies(first);
    const int finalOwned = GummyManager::Instance().GetNumGummies(final);
    CellAt(0)->Button().OnClicked();
    ScrollTo(1);
    ExpectCellsInStep();
    ASSERT_TRUE(CellAt(last));
    CellAt(last)->Button().OnClicked();
    ScrollTo(0);
    ExpectCellsInStep();
    EXPECT_TRUE(ShowsPicked(*CellAt(0)));
    // The cell of the first pick went on to show others, which are not picked.
    int picked = 0;
    for (int index = 0; index < grid->DataCount(); ++index)
        picked += EntryAt(index).picked;
    EXPECT_EQ(picked, 2);

    game.Tap("Eat");
    game.Run(0.3f);
    EXPECT_FALSE(CellAt(0)->Button().GetObject().ActiveSelf());
    game.Run(3);
    EXPECT_EQ(grid->DataCount(), last - 1);
    EXPECT_EQ(GummyManager::Instance().GetNumGummies(first), firstOwned - (first == final ? 2 : 1));
    EXPECT_EQ(GummyManager::Instance().GetNumGummies(final), finalOwned - (first == final ? 2 : 1));
    ExpectCellsInStep();
    EXPECT_FALSE(ShowsPicked(*CellAt(0)));
}

} // namespace
} // namespace glimmets
