#include "game/fx/animation/states/MissileSpawnStates.h"

namespace glimmets
{

AnimStateID AnimationState_Spawn_Projectile::OnUpdate()
{
    return StateMachine().HasActorDied() ? AnimStateID::ProjectileHit : AnimationState_Spawn::OnUpdate();
}

void AnimationState_Spawn_Blast::OnEnter()
{
    blastActorCollider = actor->GetComponent<SphereCollider>();
    // TODO(wire): the collider's first radius, finalRadius and radiusChangeSpeed from the BlastDataComponent
    finalRadius = blastActorCollider->Radius();
}

AnimStateID AnimationState_Spawn_Blast::OnUpdate()
{
    const float radius =
        Math::MoveTowards(blastActorCollider->Radius(), finalRadius, radiusChangeSpeed * Time::DeltaTime());
    blastActorCollider->SetRadius(radius);
    return radius == finalRadius ? AnimStateID::Idle : AnimStateID::NONE;
}

} // namespace glimmets
