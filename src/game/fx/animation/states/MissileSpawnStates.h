// How projectiles and blasts begin.
#pragma once

#include "engine/physics/Collider.h"
#include "game/fx/animation/states/SingleClipStates.h"

namespace glimmets
{

// A hit cuts the launch clip short.
class AnimationState_Spawn_Projectile : public AnimationState_Spawn
{
private:
    AnimStateID OnUpdate() override;
};

// Plays no clip, but takes the blast's collider from its first radius to its last.
class AnimationState_Spawn_Blast : public AnimationStateBase
{
public:
    AnimationState_Spawn_Blast() : AnimationStateBase(AnimStateID::Spawn) {}

private:
    void OnEnter() override;
    AnimStateID OnUpdate() override;

    Handle<SphereCollider> blastActorCollider;
    float finalRadius = 0;
    float radiusChangeSpeed = 0;
};

} // namespace glimmets
