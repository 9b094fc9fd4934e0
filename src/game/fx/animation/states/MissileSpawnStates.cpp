/*
 * Lets a new missile make its entrance: a projectile plays its launch clip unless it dies first,
 * and a blast grows or shrinks its collider each frame until the final radius is reached.
 */
#include "game/fx/animation/states/MissileSpawnStates.h"

#include "game/abilities/spawned/Blast.h"

namespace glimmets
{

AnimStateID AnimationState_Spawn_Projectile::OnUpdate()
{
    return StateMachine().HasActorDied() ? AnimStateID::ProjectileHit : AnimationState_Spawn::OnUpdate();
}

void AnimationState_Spawn_Blast::OnEnter()
{
    blastActorCollider = actor->GetComponent<SphereCollider>();
    const BlastAttributeSet& blast = actor->Data().Get<BlastDataComponent>().Xml();
    finalRadius = blast.maxRadius;
    // From radius 1 to 4 in 0.5 seconds gives 6 a second. Without a positive duration the speed is
    // 0 and the collider starts at its final radius, which also avoids dividing by zero.
    radiusChangeSpeed = blast.blastDuration > 0 ? std::abs(finalRadius - blast.initialRadius) / blast.blastDuration : 0;
    blastActorCollider->SetRadius(blast.blastDuration > 0 ? blast.initialRadius : finalRadius);
}

AnimStateID AnimationState_Spawn_Blast::OnUpdate()
{
    const float radius =
        Math::MoveTowards(blastActorCollider->Radius(), finalRadius, radiusChangeSpeed * Time::DeltaTime());
    blastActorCollider->SetRadius(radius);
    return radius == finalRadius ? AnimStateID::Idle : AnimStateID::NONE;
}

} // namespace glimmets
