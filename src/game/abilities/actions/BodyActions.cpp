/*
 * Carries out the physical side of actions on an actor's rigidbody and collider: launches, pushes,
 * holding still and collision. A launch runs a force action at once, then plays its effect for
 * actors that move like heroes, then hands over the predicted path if it was given one. The other
 * actions each change one body or collider directly.
 */
#include "game/abilities/actions/BodyActions.h"

#include "engine/physics/Collider.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/model/PivotPoint.h"
#include "game/actors/physics/ActorPhysics.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/data/Database.h"
#include "game/fx/effects/VFXActions.h"

namespace glimmets
{

bool MovesLikeAHero(const Handle<Actor>& actor)
{
    // The match type matters just for an actor outside the Hero category: a Glimmet there counts
    // in PvP and in no other match.
    return actor->Category() == ActorCategory::Hero ||
           (ActorUtils::IsActorGlimmet(actor) && GameStateManager::Arena().IsPvpMatch());
}

void LaunchAction::Execute()
{
    const PivotPoint& pivot = PivotOf(*MyActor());
    // Executed on the spot instead of queued, so the push is given before the effect and the path
    // follow.
    ApplyForceAction(MyActor(), pivot.GetPivotDirection(), power, ForceMode::VelocityChange).Execute();
    if (MovesLikeAHero(MyActor()))
        PlayLaunchEffect(pivot.GetPivotRotation());
    if (!pathToFollow)
        return;
    // Nobody is selected when the turn has ended since the launch was queued.
    if (const Handle<Actor> selected = GameStateManager::Arena().turnData.CurrentlySelected())
        selected->GetComponent<ActorPhysics>()->AdoptPathToFollow(*pathToFollow);
}

void LaunchAction::PlayLaunchEffect(float yaw) const
{
    using enum VFXTagGlobal;
    const float ratio =
        power / Database::Instance().GetItem<ActorDefaultSettings>().maxPowerSettings.GetMaxPower(*MyActor());
    PlayVFXAction effect;
    effect.Initialize(MyActor());
    // Both limits belong to the larger size. With a maximum of 10, a power of 1 is small, 2.5 is
    // medium, and 5 gives 0.5 and is large.
    effect.SetTag(ratio < 0.2f ? LaunchSmall : ratio < 0.5f ? LaunchMedium : LaunchLarge);
    effect.target = MyActor()->GetTransform();
    // Half a turn from the model's yaw, so the effect points back against the launch: a yaw of 90
    // gives 270.
    effect.vfxRotation = Quaternion::Euler(0, yaw + 180, 0);
    effect.Execute();
}

void ApplyForceAction::Execute()
{
    actorToApplyForceTo->GetComponent<Rigidbody>()->AddForce(direction.Normalized() * force, forceMode);
}

void ToggleMovementAction::Execute()
{
    const Handle<Rigidbody> body = targetActor->GetComponent<Rigidbody>();
    // The velocity is cleared while the body is still dynamic, so this has to come before the
    // switch. Releasing a body leaves its velocity alone.
    if (setKinematic && !body->IsKinematic())
        body->SetVelocity(Vector3::zero);
    body->SetIsKinematic(setKinematic);
}

void ToggleCollisionAction::Execute()
{
    MyActor()->GetComponent<Collider>()->SetEnabled(enableCollider);
}

} // namespace glimmets
