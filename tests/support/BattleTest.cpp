/*
 * Drives a running game through whole battles and keeps a written log of what happens in them.
 * Begin starts the log, seeds the random numbers and loads the arena; the Play methods then run
 * frames until a condition holds, and Leave walks out through the closing screens. While a battle
 * is played, the position of the living units is checked along with the condition. A wait that
 * runs out throws a description built from the turn data, the actors and the end of the log.
 */
#include "support/BattleTest.h"

#include "engine/input/Input.h"
#include "game/abilities/bases/AbilityDataComponents.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/creation/ActorManager.h"
#include "game/aiming/states/AimActorState.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/states/common/GameOverState.h"
#include "game/battle/states/common/StageTransitionState.h"
#include "game/battle/states/pvp/GameOverState.h"
#include "game/fx/animation/AnimationDataComponent.h"
#include "game/fx/animation/AnimationStateMachine.h"

namespace glimmets
{

using namespace GameStates::Arena::Common;

namespace
{

std::string AnimationOf(const Actor& unit)
{
    return fmt::format("({})", EnumName(unit.Data().Get<AnimationDataComponent>().StateMachine().CurrentStateID()));
}

} // namespace

// Each subscription names this log as its listener, and being Tracked it falls silent when
// destroyed. Hits are missing from this list because they are heard actor by actor, from OnSpawned
// on.
BattleLog::BattleLog()
{
    auto& bus = ActorEventManager::Instance();
    bus.SubscribeToBroadcast<ActorEvents::StartPlayerTurn>({this, [this] { lines.push_back("turn player"); }});
    bus.SubscribeToBroadcast<ActorEvents::StartEnemyTurn>({this, [this] { lines.push_back("turn enemy"); }});
    bus.SubscribeToBroadcast<ActorEvents::StageReady>({this, [this] { lines.push_back("stage"); }});
    bus.SubscribeToBroadcast<ActorEvents::ActorSpawned>({this, &BattleLog::OnSpawned});
    bus.SubscribeToBroadcast<ActorEvents::LaunchActor>({this, &BattleLog::OnLaunch});
    bus.SubscribeToBroadcast<ActorEvents::TriggeredAbilityInitiated>({this, &BattleLog::OnAbility});
    bus.SubscribeToBroadcast<ActorEvents::ActorDeath>({this, &BattleLog::OnDeath});
}

// Matches the beginning of a line, so "turn" counts the turns of both sides and "turn player" just
// the player's.
int BattleLog::Count(std::string_view start) const
{
    return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) { return line.starts_with(start); }));
}

void BattleLog::OnSpawned(const ActorEvent& event)
{
    // A pooled actor may be heard already.
    const Handle<Actor> actor = event.As<BasicActorPayload>().actor;
    auto& bus = ActorEventManager::Instance();
    // Removing before adding leaves one subscription however often the actor is spawned, so one
    // hit gives one line.
    bus.UnsubscribeFromDirectEvent<ActorEvents::ReceiveDamage>(actor, {this, &BattleLog::OnDamage});
    bus.SubscribeToDirectEvent<ActorEvents::ReceiveDamage>(actor, {this, &BattleLog::OnDamage});
}

void BattleLog::OnLaunch(const ActorEvent& event)
{
    const auto& launch = event.As<LaunchActorPayload>();
    const Vector3 from = launch.actor->GetTransform().Position();
    lines.push_back(
        fmt::format("launch {} from {:.2f},{:.2f} at {:.1f}", launch.actor->Tag(), from.x, from.z, launch.power));
}

void BattleLog::OnAbility(const ActorEvent& event)
{
    lines.push_back("ability " + event.As<AbilityDataPayload>().abilityData->AbilityXml().AbilityClassName());
}

void BattleLog::OnDamage(const ActorEvent& event)
{
    const DamageResult& damage = *event.As<DamagePayload>().damageResult;
    // Damage can come without an attacker, which is written as "nobody". The figure is what
    // reached health.
    lines.push_back(fmt::format("hit {} by {} for {:.1f}", damage.target->Tag(),
                                damage.Attacker() ? damage.Attacker()->Tag() : "nobody", damage.damageToHealth));
}

void BattleLog::OnDeath(const ActorEvent& event)
{
    lines.push_back("death " + event.As<BasicActorPayload>().actor->Tag());
}

BattleTest::BattleTest(launcher::Options options) : game(std::move(options))
{
    // A start-up that does not finish in time marks the test as failed but does not stop it, as
    // this is an expectation and not a throw.
    EXPECT_TRUE(game.RunUntil(BattleShortcut::HasGameStarted, 30));
}

void BattleTest::Begin(const BattleSetup& setup, std::uint64_t seed)
{
    // Frames and fixed steps fall together every sixth frame; however long start-up took, begin on that beat.
    game.RunUntil([] { return Time::FrameCount() % 6 == 0; }, 1);
    // Replaces the log of an earlier battle. It has to exist before the battle starts, or the
    // first spawns would go unheard and hits on those actors would never be logged.
    log.emplace();
    // Seeded after the wait above, whose length varies, so that nothing drawn during it can shift
    // the battle's own sequence.
    Random::Seed(seed);
    BattleShortcut::Begin(setup);
    // Shared ownership keeps the arena data readable for the test even after the battle has been
    // left.
    battle = GameStateManager::ActiveArenaData();
    if (!game.RunUntil([] { return GameStateManager::Instance().IsLoadingCompleted(); }, 30))
        throw InvalidOperationError("The arena did not load");
}

void BattleTest::PlayUntil(const std::function<bool()>& condition, float seconds)
{
    // The walls are checked ahead of the condition, so a unit outside the field throws even at the
    // moment the condition comes true.
    const auto checked = [&] {
        RequireUnitsInsideTheWalls();
        return condition();
    };
    if (!game.RunUntil(checked, seconds))
        throw InvalidOperationError(DescribeStall());
}

void BattleTest::PlayUntilThePlayerAims()
{
    PlayUntil([this] { return IsIn<AimActorState>() && Battle().turnData.IsPlayerTurn(); }, 60);
}

EBattleResult BattleTest::PlayOut()
{
    PlayUntil(IsIn<GameOverState>);
    return Battle().stateData.battleResult;
}

void BattleTest::Leave()
{
    // The cast to a reference throws when the current state is not the game over, so call this
    // after PlayOut.
    auto& gameOver = dynamic_cast<GameOverState&>(*GameStateManager::Instance().CurrentGSM()->CurrentState());
    PlayUntil([&] { return gameOver.CurrentSubstate() == GameOverState::EGameOverSubstate::WaitForExit; }, 60);
    if (dynamic_cast<GameStates::Arena::Pvp::GameOverState*>(&gameOver))
        gameOver.Exit();
    // The back key leads on through the screens that follow a mission.
    for (int presses = 0; presses < 100 && GameStateManager::Instance().IsValidState(); ++presses)
    {
        // One press every 0.2 seconds, 100 at most, allows 20 seconds in all; the presses stop as
        // soon as no valid state is left.
        Input::PostKey(Key::Escape);
        game.Run(0.2f);
    }
    game.Run(0.1f);
}

void BattleTest::Hurt(const Handle<Actor>& attacker, const ActorList& victims, float amount)
{
    ApplyDamageAction blow(attacker, ValuePackage::Of(amount), Damage::Type::True, BehaviourID(), victims);
    blow.Initialize(attacker);
    blow.Execute();
}

void BattleTest::RequireUnitsInsideTheWalls() const
{
    // Half the width and half the depth, measured from the stage's centre: a field of 9 by 15. A
    // unit 4.4 to the side passes, one 4.6 to the side throws.
    constexpr Vector2 halfField{4.5f, 7.5f};
    // Positions are measured against the current stage alone, which means nothing without a valid
    // state or while the battle moves between stages. The game over is exempt too.
    if (!GameStateManager::Instance().IsValidState() || IsIn<StageTransitionState>() || IsIn<GameOverState>())
        return;
    const Vector3 centre = Battle().battleLoader->GetStagePosition(Battle().stateData.currentStageIndex);
    for (const Handle<Actor>& unit : ActorUtils::GetAliveGlimmets())
    {
        const Vector3 place = unit->GetTransform().Position() - centre;
        // A unit more than 1000 above the stage is taken to be posed for a close-up and is
        // excused.
        const bool inCloseUp = place.y > 1000;
        // The bounds are tested as one negated whole, so a position that is not a number, which
        // fails every comparison, also throws on the field.
        if (!inCloseUp && !(std::abs(place.x) < halfField.x && std::abs(place.z) < halfField.y && place.y > -0.5f))
            throw InvalidOperationError(
                fmt::format("{} left the field, to {},{},{}", unit->Tag(), place.x, place.y, place.z));
    }
}

std::string BattleTest::DescribeStall() const
{
    const GameState& state = *GameStateManager::Instance().CurrentGSM()->CurrentState();
    const Handle<Actor> selected = Battle().turnData.CurrentlySelected();
    std::string text = fmt::format("Stalled in {}, round {}, with {} selected and {} on the waitlist.",
                                   ReadableName(typeid(state)), Battle().stateData.roundCount,
                                   selected ? selected->Tag() : "nobody", Battle().gameStateWaitlist.Count());
    // Every actor is named, but only glimmets get notes on movement and animation: a unit still
    // moving or not yet idle is a likely reason for the wait.
    for (const Handle<Actor>& actor : ActorManager::Instance().GetAllActors())
    {
        text += " " + actor->Tag();
        if (ActorUtils::IsActorGlimmet(actor))
            text += fmt::format("{}{}", ActorUtils::IsActorRigidbodyAsleep(actor) ? "" : "(moving)",
                                ActorUtils::IsActorAnimationIdle(actor) ? "" : AnimationOf(*actor));
    }
    // Takes the last eight lines: of 20 it starts at index 12, of 3 at index 0. The min keeps the
    // unsigned subtraction from wrapping round when the log is short.
    for (size_t i = Log().Lines().size() - std::min<size_t>(Log().Lines().size(), 8); i < Log().Lines().size(); ++i)
        text += "\n" + Log().Lines()[i];
    return text;
}

} // namespace glimmets
