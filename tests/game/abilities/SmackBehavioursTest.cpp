#include "game/battle/hud/ArenaMessagePopup.h"
#include "game/ui/widgets/SetActiveAnimated.h"
#include "support/AbilityTest.h"
#include "support/MenuTest.h"

namespace glimmets
{
namespace
{

using SmackBehavioursTest = WithMenus<AbilityTest>;

// The popup plays its own flourish, so it comes up at once, over the battle. Striking one enemy twice counts twice, and
// later strikes of the turn call out nothing more.
TEST_F(SmackBehavioursTest, ASmackerCallsOutAGreatShotAtOnceOnItsSecondStrikeOfATurn)
{
    const auto combo = SpawnHero("combo");
    const auto first = SpawnVillain("grunt", {2, 0, 3});
    const auto second = SpawnVillain("grunt", {-2, 0, 3});
    BeginRound();
    Select(combo);
    std::vector<std::string> animated;
    Menus().Transition().SetActivator([&](const Handle<SceneObject>& object, bool active, Callback onDone) {
        animated.push_back(object->Name());
        SetActiveAnimated(object, active, std::move(onDone));
    });
    const auto strike = [&](const Handle<Actor>& enemy) {
        Bus().FireDirectEvent<ActorEvents::CollisionEnter>(
            combo, CollisionPayload(combo, Collision{.object = enemy->GetObject()}));
    };

    strike(first);
    EXPECT_EQ(Menus().Count(), 0);
    strike(first);
    strike(second);
    EXPECT_EQ(Menus().Count(), 1);
    const auto popup = Menus().GetFirst<ArenaGreatShotPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->GetObject().ActiveInHierarchy());
    EXPECT_EQ(animated, std::vector<std::string>{});
}

} // namespace
} // namespace glimmets
