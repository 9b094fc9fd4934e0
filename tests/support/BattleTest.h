// The whole game, started as a player would start it, and short ways to fight real battles in it. Any logged error
// fails the test.
//     Begin({.tile = "Campaign.Map1.T3", .squad = {"viking"}, .autoPlay = true}, 7);
//     EXPECT_EQ(PlayOut(), EBattleResult::WIN);
#pragma once

#include "driver/Driver.h"
#include "game/actors/events/ActorEvent.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/devtools/BattleShortcut.h"

#include <gtest/gtest.h>

namespace glimmets
{

// A line for each turn, launch, ability, hit and death.
class BattleLog : public Tracked
{
public:
    BattleLog();

    const std::vector<std::string>& Lines() const { return lines; }
    int Count(std::string_view start) const;

private:
    void OnSpawned(const ActorEvent& event);
    void OnLaunch(const ActorEvent& event);
    void OnAbility(const ActorEvent& event);
    void OnDamage(const ActorEvent& event);
    void OnDeath(const ActorEvent& event);

    std::vector<std::string> lines;
};

class BattleTest : public testing::Test
{
protected:
    explicit BattleTest(std::string profile = {}) : BattleTest(launcher::Options{.profile = std::move(profile)}) {}
    explicit BattleTest(launcher::Options options);

    // Returns once the arena is loaded.
    void Begin(const BattleSetup& setup, std::uint64_t seed = 1);
    // Until the condition holds. Throws when a unit leaves the field, or when the time runs out, saying what the battle
    // was waiting for.
    void PlayUntil(const std::function<bool()>& condition, float seconds = 900);
    void PlayUntilThePlayerAims();
    // Until the result is decided.
    EBattleResult PlayOut();
    // Waits for the game over's last step, and leaves as the post-battle screens would.
    void Leave();

    ArenaData& Battle() const { return Require(battle, "battle"); }
    ActorList Heroes() const { return Battle().teamData.PlayerTeam()->GetAliveMemberActors(); }
    ActorList Enemies() const { return Battle().teamData.EnemyTeam()->GetAliveMemberActors(); }
    const BattleLog& Log() const { return Require(log, "battle log"); }
    // One hit that no defence lessens.
    static void Hurt(const Handle<Actor>& attacker, const ActorList& victims, float amount);
    static void Kill(const Handle<Actor>& attacker, const ActorList& victims) { Hurt(attacker, victims, 1e6f); }

    template <class State>
    static bool IsIn()
    {
        return GameStateManager::Instance().CurrentGSM()->IsIn<State>();
    }

    driver::Driver game;

private:
    void RequireUnitsInsideTheWalls() const;
    std::string DescribeStall() const;

    std::shared_ptr<ArenaData> battle;
    std::optional<BattleLog> log;
};

} // namespace glimmets
