/*
 * Carries points from gates to goal. A gate adds to the score kept on the hero itself, and a goal
 * reports that score to the session before it discards the actor.
 */
#include "game/pachinko/PachinkoBoard.h"

#include "engine/physics/Collider.h"
#include "game/actors/creation/ActorManager.h"
#include "game/net/boot/Game.h"
#include "game/pachinko/PachinkoData.h"

namespace glimmets
{

REGISTER_TYPE(PachinkoHeroController, Component);
REGISTER_TYPE(PachinkoGateController, Component);
REGISTER_TYPE(PachinkoGoalController, Component);

void PachinkoGateController::Describe(Type<PachinkoGateController>& type)
{
    type.Field("scoreValue", &PachinkoGateController::scoreValue);
}

void PachinkoGateController::OnTriggerEnter(Collider& other)
{
    const auto hero = other.GetComponentInParent<PachinkoHeroController>();
    // The insert succeeds only for a tag not seen before, so a hero that bounces back through the
    // gate adds nothing.
    if (hero && collidedActors.insert(hero->GetComponent<Actor>()->Tag()).second)
        hero->score += scoreValue;
}

void PachinkoGoalController::OnTriggerEnter(Collider& other)
{
    const auto hero = other.GetComponentInParent<PachinkoHeroController>();
    // A hero already out of the registry must not be reported again, as that would also lower
    // unreportedScores twice.
    if (!hero || !ActorManager::Instance().IsRegistered(hero->GetComponent<Actor>()))
        return;
    Game::pachinkoData()->ReportHeroScore(hero->score);
    ActorManager::Instance().DiscardActor(hero->GetComponent<Actor>());
}

} // namespace glimmets
