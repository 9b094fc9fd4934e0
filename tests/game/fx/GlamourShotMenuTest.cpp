/*
 * Pushes the close-up menu over a running round and checks what it borrows and gives back: the
 * hero's position and layer, the battle rotations of pivot points and the input blocker. One test
 * lets the close-up run to its end twice, the other cuts it short with the end of the battle.
 */
#include "game/fx/closeup/GlamourShotMenu.h"

#include "game/actors/core/Layer.h"
#include "game/actors/model/PivotPoint.h"
#include "support/AbilityTest.h"
#include "support/MenuTest.h"

namespace glimmets
{
namespace
{

using GlamourShotMenuTest = WithMenus<AbilityTest>;

TEST_F(GlamourShotMenuTest, BorrowsTheHeroUntilItsPoseEndsAndTurnsTheSameAtEveryShow)
{
    const auto hero = SpawnHero("viking");
    BeginRound();
    const TriggeredAbilityAttributeSet ability;
    // The second show must find the background at 10 degrees again; a turn added to what the first
    // show left would give 20.
    for (int show = 0; show < 2; ++show)
    {
        const GlamourShotData data{
            .zoomedInDistanceFromCamera = 8, .backgroundRotation = 10, .gradientSpriteName = "fire"};
        Menus().Push<GlamourShotMenu>(std::make_shared<GlamourShotMenu::Context>(hero, ability, data),
                                      MenuManager::Options::None);
        // The hero's ability is announced after the menu is pushed, so the menu is already there
        // when the event arrives.
        Bus().FireDirectEvent<ActorEvents::TriggeredAbilityInitiated>(hero);
        RunFor(0.5f);

        const auto menu = Menus().GetFirst<GlamourShotMenu>();
        ASSERT_TRUE(menu);
        EXPECT_NEAR(menu->GetObject().FindDescendant("Background")->GetTransform().LocalEulerAngles().z, 10, 0.01f);
        // The hero is taken far above the field for the shot, so its layer and place both differ
        // from those in battle.
        EXPECT_EQ(hero->GetTransform().Position(), Vector3(0, 10000, 2));
        EXPECT_EQ(hero->GetObject().Layer(), Layer::GlamourShot.Value());
        EXPECT_FALSE(PivotPoint::UseBattleRotations());
        EXPECT_TRUE(Menus().Transition().IsInputBlockerActive());

        AbilityTest::Settle();
        EXPECT_EQ(Menus().Count(), 0);
        EXPECT_EQ(hero->GetObject().Layer(), Layer::Hero.Value());
        EXPECT_TRUE(PivotPoint::UseBattleRotations());
        EXPECT_FALSE(Menus().Transition().IsInputBlockerActive());
    }
}

TEST_F(GlamourShotMenuTest, ABattleThatEndsDuringTheCloseUpClosesItAndFreesTheInput)
{
    const auto hero = SpawnHero("viking");
    BeginRound();
    const TriggeredAbilityAttributeSet ability;
    Menus().Push<GlamourShotMenu>(
        std::make_shared<GlamourShotMenu::Context>(hero, ability, GlamourShotData{.gradientSpriteName = "fire"}),
        MenuManager::Options::None);
    RunFor(0.2f);
    // This asserts that the input really was blocked, as otherwise the check after the game over
    // would prove nothing.
    ASSERT_TRUE(Menus().Transition().IsInputBlockerActive());

    // The game over comes 0.2 s into the close-up, and no ability event was fired here, so the
    // broadcast has to close the menu.
    Bus().FireBroadcastEvent<ActorEvents::GameOver>(GameOverPayload(EBattleResult::LOSE));
    Settle();
    EXPECT_EQ(Menus().Count(), 0);
    EXPECT_FALSE(Menus().Transition().IsInputBlockerActive());
    EXPECT_EQ(hero->GetObject().Layer(), Layer::Hero.Value());
}

} // namespace
} // namespace glimmets
