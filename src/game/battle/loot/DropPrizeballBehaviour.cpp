/*
 * Turns the death of its actor into loot for the arena's current stage. Villains and obstacles
 * roll their stage's reward table, and a reward joins the user's pending ones at once; the ball
 * and the coin effect that follow are only for show. An obstacle whose roll gives nothing goes on
 * to a power-up roll, which spawns a new actor on the spot.
 */
#include "game/battle/loot/DropPrizeballBehaviour.h"

#include "game/actors/creation/ActorManager.h"
#include "game/battle/loot/LootGenerators.h"
#include "game/battle/loot/PrizeballBehavior.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/data/Database.h"
#include "game/fx/effects/VFXActions.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"

namespace glimmets
{

REGISTER_TYPE(DropPrizeballBehaviour);

void DropPrizeballBehaviour::OnExecute(const ActorEvent&)
{
    const auto arena = GameStateManager::ActiveArenaData();
    // Testing the villain list covers the obstacle lists too, because the mission constructor of
    // ArenaData fills all three together, one entry per stage.
    if (!arena || arena->villainPrizeballGenerators.empty())
        return;
    const int stage = arena->stateData.currentStageIndex;
    const ActorCategory category = MyActor()->Category();
    if (category == ActorCategory::Villain)
        TryDropReward(*arena->villainPrizeballGenerators.at(stage));
    else if (category == ActorCategory::Obstacle && !TryDropReward(*arena->obstaclePrizeballGenerators.at(stage)))
        DropPowerup(*arena->obstaclePowerupGenerators.at(stage));
}

bool DropPrizeballBehaviour::TryDropReward(const PrizeballGenerator& generator)
{
    const RewardPtr reward = generator.GetRandomDrop();
    if (!reward)
        return false;
    // Booked before the ball is made, so a tier without a ball costs the player only the
    // animation.
    Game::user()->AddPendingReward(reward);
    if (const Handle<PrizeballBehavior> ball = PrizeballGenerator::CreatePrizeball(*reward))
    {
        ball->GetTransform().SetPosition(MyActor()->GetTransform().Position());
        ball->StartSequence(*reward);
    }
    if (reward->IsSoftCurrency())
    {
        auto& coins = Actions().AddAction<PlayVFXAction>();
        coins.SetTag(VFXTagGlobal::SoftCurrencyDrop);
        coins.target = MyActor()->GetTransform();
    }
    return true;
}

void DropPrizeballBehaviour::DropPowerup(const PowerupGenerator& stageGenerator) const
{
    // Empty means that the stage has no table at all. A stage table whose roll gives nothing does
    // not fall back to the global one.
    const PowerupGenerator& generator =
        stageGenerator.IsEmpty()
            ? Database::Instance().GetItem<GlobalPowerupGeneratorDatabaseItem>().GlobalObstaclePowerupGenerator()
            : stageGenerator;
    if (const std::optional<std::string> tag = generator.GetRandomDropID())
        ActorManager::Instance().GetNewActor(*tag, ActorCategory::PowerUp,
                                             ActorConfiguration(MyActor()->GetTransform().Position()));
}

} // namespace glimmets
