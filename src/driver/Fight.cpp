#include "driver/Fight.h"

#include "driver/Driver.h"
#include "engine/render/Screen.h"
#include "game/actors/ActorUtils.h"
#include "game/aiming/states/AimActorState.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/states/common/GameOverState.h"

namespace driver
{
namespace
{

using namespace glimmets;
using namespace GameStates::Arena::Common;

constexpr int mostShots = 100;
constexpr float patience = 120;
// Beyond the far wall, where a press selects nobody.
constexpr Vector2 pullStart{0.5f, 0.17f};

template <class State>
bool IsIn()
{
    const auto& machine = GameStateManager::Instance().CurrentGSM();
    return machine && machine->IsIn<State>();
}

bool IsPlayerAiming()
{
    return IsIn<AimActorState>() && GameStateManager::Arena().turnData.IsPlayerTurn();
}

void ShootAtNearestFoe(Driver& driver, float strength)
{
    const Handle<Actor> hero = GameStateManager::Arena().turnData.CurrentlySelected();
    const Vector3 way =
        ActorUtils::GetClosestAliveEnemyTo(hero)->GetTransform().Position() - hero->GetTransform().Position();
    // As a share of the screen's height.
    const float length = strength * Math::Clamp(0.045f + 0.013f * way.Magnitude(), 0.08f, 0.15f);
    const Vector3 pull = way * (length / way.Magnitude());
    driver.Drag(pullStart, pullStart + Vector2{-pull.x * Screen::Size().y / Screen::Size().x, pull.z});
}

} // namespace

void Fight(Driver& driver)
{
    float strength = 1;
    for (int shot = 0; shot < mostShots; ++shot)
    {
        // A stopped game waits for the player to answer whatever stopped it, such as a tutorial card.
        const auto isStopped = [] { return Time::TimeScale() == 0; };
        if (!driver.RunUntil([&] { return IsPlayerAiming() || IsIn<GameOverState>() || isStopped(); }, patience))
            throw DriveError("the player's turn does not come");
        if (IsIn<GameOverState>() || isStopped())
            return;
        ShootAtNearestFoe(driver, strength);
        driver.Run(0.5f);
        // A jump is refused where there is no room to land; a shorter one may do.
        strength = IsPlayerAiming() && strength > 0.5f ? strength * 0.85f : 1;
    }
    throw DriveError(fmt::format("the battle is not over after {} shots", mostShots));
}

} // namespace driver
