/*
 * Plays scripted battles in which a hero falls and comes back, then checks its health, its place
 * and the leader bonuses in force. One test goes through the unicorn's ability by taps and a drag;
 * the others call Revive on the player's team directly. The direct way keeps one order: kill, let
 * the game run, discard the fallen actor, revive by tag. A handle taken before the fall belongs to
 * the old actor, so the tests look the hero up again afterwards.
 */
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/battle/rules/AutoPlayController.h"
#include "support/BattleTest.h"
#include "support/HeroKitTest.h"

namespace glimmets
{
namespace
{

using RevivalTest = BattleTest;

Handle<Actor> Find(const std::string& tag)
{
    // Takes the first actor with the tag; with none, at(0) throws and the test fails there.
    return ActorManager::Instance().GetActorsByTag(tag).at(0);
}

TEST_F(RevivalTest, UnicornBringsBackATeammateThatFellTurnsAgo)
{
    Begin({.tile = "Campaign.Map1.T3", .squad = {"unicorn", "viking", "astro"}, .abilitiesReady = true});
    PlayUntilThePlayerAims();
    const Handle<Actor> unicorn = Find("unicorn");
    const Handle<Actor> fallen = Find("astro");
    const auto& sturdy = unicorn->Data().Get<HealthDataComponent>();
    // The bonus is expected to raise the maximum and not the current health: 1000 current goes
    // with a maximum of 1250.
    EXPECT_NEAR(sturdy.GetMaxHealth(), sturdy.CurrentHealth() * 1.25f, 1) << "her leader ability";
    EXPECT_TRUE(HeroKitTest::Says(unicorn, "LEADER", "smackers have 25.00% more health"));
    EXPECT_TRUE(HeroKitTest::Says(unicorn, "PRIMARY_TRIGGERED", "back with 40.00% health"));
    // Kept by value before the kill, to show later that the hero came back somewhere else.
    const Vector3 grave = fallen->GetTransform().Position();

    Kill(Enemies().front(), {fallen});
    game.Run(2);
    // The enemy's turn end is fired by hand, so that the fall lies in an earlier turn when the
    // ability is used.
    ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::ActorTurnEnd>(BasicActorPayload(Enemies().front()));
    ASSERT_EQ(ActorUtils::GetDeadActorsByCategory(ActorCategory::Hero), ActorList{fallen});

    Battle().turnData.TrySelectActor(unicorn);
    game.Run(0.5f);
    game.Tap("AbilityButton");
    game.Tap("FallenPortrait");
    // Moves the landing place off its starting point. The distance check below relies on this
    // drag.
    game.Drag({0.5f, 0.5f}, {0.5f, 0.56f});
    game.Tap("Instructions/Go");
    // The squad has three heroes, so the count reaches 3 again only once the fallen one is back.
    PlayUntil([this] { return Heroes().size() == 3; }, 10);
    EXPECT_NEAR(Find("astro")->Data().Get<HealthDataComponent>().PercentRemaining(), 0.4f, 0.001f);
    EXPECT_GT(Vector3::Distance(Find("astro")->GetTransform().Position(), grave), 1);

    PlayUntilThePlayerAims();
    Battle().autoPlayController->ToggleAutoPlay();
    PlayOut();
    // A launch in the log shows that the revived hero takes turns, and is not merely present.
    EXPECT_GT(Log().Count("launch astro"), 0);
    Leave();
}

TEST_F(RevivalTest, ARevivedTeammateFightsOnUnderItsLeader)
{
    Begin({.tile = "Campaign.Map1.T3", .squad = {"unicorn", "viking", "astro"}});
    PlayUntilThePlayerAims();
    const Handle<Actor> fallen = Find("viking");
    // Read before the fall, with the bonus already in it, so the test needs no figure for the base
    // health.
    const float boosted = fallen->Data().Get<HealthDataComponent>().GetMaxHealth();
    Kill(Enemies().front(), {fallen});
    game.Run(2);
    ActorManager::Instance().DiscardActor(fallen);
    Battle().teamData.PlayerTeam()->Revive("viking", {0, 0, -3}, 0.4f);

    const ActorList heroes = Heroes();
    const auto revived = std::ranges::find(heroes, "viking", &Actor::Tag);
    // Stops the test before the end iterator would be dereferenced.
    ASSERT_NE(revived, heroes.end());
    const auto& health = (*revived)->Data().Get<HealthDataComponent>();
    EXPECT_NEAR(health.GetMaxHealth(), boosted, 1) << "the smacker still has the health that Unicorn gives";
    EXPECT_NEAR(health.PercentRemaining(), 0.4f, 0.001f);
}

// As the hero revives, what its leader gives it. A fallen leader is discarded before it comes back.
class LeaderRevivalTest : public RevivalTest
{
protected:
    Handle<Actor> FallAndReturn(const std::string& tag)
    {
        // Needs a living hero with this tag and at least one enemy to do the killing. The handle
        // returned is a fresh lookup, not the one that fell.
        const Handle<Actor> fallen = Find(tag);
        Kill(Enemies().front(), {fallen});
        game.Run(2);
        ActorManager::Instance().DiscardActor(fallen);
        Battle().teamData.PlayerTeam()->Revive(tag, {0, 0, -3}, 0.4f);
        return Find(tag);
    }
    static float MaxHealthOf(const Handle<Actor>& hero)
    {
        return hero->Data().Get<HealthDataComponent>().GetMaxHealth();
    }
};

TEST_F(LeaderRevivalTest, ARevivedStatLeaderRegainsItsOwnBonusAndGivesNoneTwice)
{
    Begin({.tile = "Campaign.Map1.T3", .squad = {"unicorn", "viking", "astro"}});
    PlayUntilThePlayerAims();
    const float boosted = MaxHealthOf(Find("unicorn"));
    const float teammateBoosted = MaxHealthOf(Find("viking"));
    const Handle<Actor> revived = FallAndReturn("unicorn");
    EXPECT_NEAR(MaxHealthOf(revived), boosted, 1) << "she is a smacker herself";
    EXPECT_NEAR(revived->Data().Get<HealthDataComponent>().PercentRemaining(), 0.4f, 0.001f);
    // A bonus given again on the leader's return would show here: 1000 with one bonus is 1250,
    // with a second it would be 1500 or more.
    EXPECT_NEAR(MaxHealthOf(Find("viking")), teammateBoosted, 1);
}

TEST_F(LeaderRevivalTest, AFallenLeaderStillGivesItsBonusToARevivedTeammate)
{
    Begin({.tile = "Campaign.Map1.T3", .squad = {"gaia", "unicorn", "astro"}});
    PlayUntilThePlayerAims();
    // Read while the leader still stands. The leader is never revived here, so the same figure
    // later must come from a fallen one.
    const float boosted = MaxHealthOf(Find("astro"));
    Kill(Enemies().front(), {Find("gaia")});
    game.Run(2);
    ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::ActorTurnEnd>(BasicActorPayload(Enemies().front()));
    game.Run(1);
    EXPECT_NEAR(MaxHealthOf(FallAndReturn("astro")), boosted, 1);
}

TEST_F(LeaderRevivalTest, ARevivedWatchingLeaderWatchesItsTeamAgain)
{
    Begin({.tile = "Campaign.Map1.T3", .squad = {"viking", "unicorn", "astro"}});
    PlayUntilThePlayerAims();
    const Handle<Actor> teammate = Find("astro");
    auto& stats = teammate->Data().Get<StatDataComponent>();
    // Takes critical chance and damage variance down to zero, so that each strike deals an exact
    // figure.
    for (const StatType stat : {StatType::StatCritChance, StatType::StatDamageVariance})
        stats.AddModifier(std::make_shared<ModStatAdditive>(stat, -stats.GetStatValue(stat)));
    const Handle<Actor> foe = Enemies().front();
    foe->StatusEffects()->AddOrCompoundStatusEffect(std::make_shared<ScorchedStatusEffect>(ValuePackage::Of(1)),
                                                    teammate, {}, 9);
    game.Run(0.5f);
    ASSERT_TRUE(foe->StatusEffects()->HasStatusEffect<ScorchedStatusEffect>());
    EXPECT_TRUE(HeroKitTest::Says(Find("viking"), "LEADER", "hits scorched enemies for 120.00% of its usual damage"));
    const auto strike = [&] {
        const float before = foe->Data().Get<HealthDataComponent>().CurrentHealth();
        ApplyDamageAction(teammate, ValuePackage::Of(10), Damage::Type::True, {}, {foe}).Execute();
        return before - foe->Data().Get<HealthDataComponent>().CurrentHealth();
    };
    EXPECT_NEAR(strike(), 12, 0.1f);
    FallAndReturn("viking");
    // Gives 10 * 1.2 = 12 again. If the new leader did not watch, this would be 10; if the old one
    // still watched beside it, more than 12.
    EXPECT_NEAR(strike(), 12, 0.1f);
}

} // namespace
} // namespace glimmets
