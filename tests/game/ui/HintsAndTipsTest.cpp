/*
 * Tests the tree of hints, which is addressed by paths such as "root/a/1", the badges that listen
 * to it, and the library of tips. Fake hints count how often they are refreshed and triggered, and
 * listeners write down what they hear, so the tests can check order and number of calls as well as
 * results.
 */
#include "game/data/Database.h"
#include "game/ui/help/TipsDatabaseItem.h"
#include "game/ui/hints/ActionableBadge.h"
#include "game/ui/hints/ActionablesManager.h"
#include "support/GameTest.h"

namespace glimmets
{
namespace
{

struct Hint : IActionable
{
    Hint(std::string name, float priority) : name(std::move(name)), priority(priority) {}
    float Priority() const override { return priority; }
    bool HasActionable() const override { return applies; }
    std::string Message() const override { return name; }
    void Refresh() override
    {
        // What the hint reports changes only here, so a hint just added does not apply until its
        // first refresh.
        applies = willApply;
        ++refreshed;
    }
    void OnTriggered() override { ++triggered; }

    std::string name;
    float priority;
    bool applies = false;
    bool willApply = true;
    int triggered = 0;
    int refreshed = 0;
};

struct HintsTest : EngineTest
{
    std::shared_ptr<Hint> Add(const std::string& path, float priority)
    {
        const auto hint = std::make_shared<Hint>(path, priority);
        tree.AddNode(path, hint);
        return hint;
    }

    ActionablesManager& tree = ActionablesManager::Instance();
};

TEST_F(HintsTest, ListenersAboveAChangeHearTheirBestHintDeepestFirst)
{
    Add("root/a/1", 1);
    Add("root/a/2", 1);
    Add("root/b/1", 2);
    std::string heard;
    // Registering calls the listener at once. Nothing has been refreshed yet, so all three hear
    // null, written as an empty name.
    for (const std::string path : {"root", "root/a", "root/b"})
        tree.RegisterToNode(
            path, [&, path](IActionable* hint) { heard += path + "=" + (hint ? hint->Message() : "") + " "; });
    EXPECT_EQ(std::exchange(heard, {}), "root= root/a= root/b= ");

    tree.Refresh("root/a");
    // Both hints under root/a have priority 1, and root/a/1 wins the tie. The listener on root/b
    // is silent, since its branch was not refreshed.
    EXPECT_EQ(std::exchange(heard, {}), "root/a=root/a/1 root=root/a/1 ");
    tree.Refresh("root");
    // Now root/b/1 applies too, and its priority 2 beats the 1 of root/a/1 at the root. The best
    // of root/a is the same as before, so its listener hears nothing.
    EXPECT_EQ(std::exchange(heard, {}), "root/b=root/b/1 root=root/b/1 ");
    tree.Refresh("root");
    EXPECT_EQ(heard, "");
    EXPECT_THROW(tree.Refresh("root/c"), KeyNotFoundError);
    // The path root/a already exists as the parent of two hints, so it can't take a hint of its
    // own.
    EXPECT_THROW(Add("root/a", 0), ArgumentError);
}

TEST_F(HintsTest, ABadgeFollowsItsNodeAndLetsGoWhenDestroyed)
{
    const auto hint = Add("root/a", 1);
    const auto badge = Spawn<ActionableBadge>();
    badge->SetNodeToListen("root");
    // Pressed before any refresh, the badge has no hint to trigger. The count of 1 below comes
    // from the second press alone.
    badge->OnBadgePressed();
    EXPECT_FALSE(badge->GetObject().ActiveSelf());
    tree.Refresh("root");
    badge->OnBadgePressed();
    EXPECT_TRUE(badge->GetObject().ActiveSelf());
    EXPECT_EQ(hint->triggered, 1);

    badge->SetNodeToListen("root/a");
    // Moving the badge to another node must drop its old listener; otherwise there would be two.
    EXPECT_EQ(tree.CheatGetTotalListeners(), 1u);
    DestroyImmediate(badge->GetObject());
    EXPECT_EQ(tree.CheatGetTotalListeners(), 0u);
}

// Gains come a unit at a time, and each would cost a refresh of every hero's hints.
TEST_F(HintsTest, RefreshesAskedForInOneFrameRunOnceAfterItsUpdates)
{
    const auto hint = Add("root/a", 1);
    std::string heard;
    tree.RegisterToNode("root", [&](IActionable* best) { heard = best ? best->Message() : ""; });

    for (int gain = 0; gain < 10; ++gain)
        tree.RefreshAfterUpdates("root");
    tree.RefreshAfterUpdates("root/a");
    EXPECT_EQ(hint->refreshed, 0);
    Step();
    // Eleven requests name two different paths, and each path is refreshed once. The hint lies
    // under both root and root/a, so it counts 2: repeats are merged, but a path is not dropped
    // because its parent was asked for as well.
    EXPECT_EQ(hint->refreshed, 2);
    EXPECT_EQ(heard, "root/a");
    Step();
    EXPECT_EQ(hint->refreshed, 2);

    tree.RefreshAfterUpdates("root");
    Step();
    EXPECT_EQ(hint->refreshed, 3);
    // An unknown path throws at the request itself, with no need to wait for the end of the frame.
    EXPECT_THROW(tree.RefreshAfterUpdates("root/c"), KeyNotFoundError);
}

using TipsTest = GameTest;

TEST_F(TipsTest, EveryTipHasATextAndNamesMatchInAnyCase)
{
    const auto& tips = Database::Instance().GetItem<TipsDatabaseItem>();
    const auto library = tips.GetTipLibrary("GENERICtips");
    ASSERT_TRUE(library);
    // Many draws make it likely, though not certain, that every tip comes up. One without a text
    // would show its key, which starts with TIP_.
    for (int draw = 0; draw < 100; ++draw)
        EXPECT_FALSE(library->GetTip("generic").value().starts_with("TIP_"));
    EXPECT_FALSE(library->GetTip("missing"));
    EXPECT_FALSE(tips.GetTipLibrary("missing"));
}

} // namespace
} // namespace glimmets
