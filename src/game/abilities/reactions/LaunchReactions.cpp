/*
 * Carries out an actor's launch and the damage it does on contact. A launch event becomes a queued
 * LaunchAction with its own copy of the predicted path, or null if there is none. A collision
 * damages the other actor only if this one is selected for the turn and the other is an enemy with
 * health, and the smack effect follows.
 */
#include "game/abilities/reactions/LaunchReactions.h"

#include "engine/physics/Collider.h"
#include "game/abilities/actions/ActionQueue.h"
#include "game/abilities/actions/BodyActions.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/aiming/launch/LaunchRollHelper.h"
#include "game/aiming/path/PredictedPath.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{

void LaunchReaction::OnInitialized()
{
    // An existing helper is reused, so running this again does not add a second one.
    MyActor()->GetObject().GetOrAddComponent<LaunchRollHelper>();
}

void LaunchReaction::OnExecute(const ActorEvent& event)
{
    const auto& launch = event.As<LaunchActorPayload>();
    // A copy, because the calculator may reuse its path before the action runs.
    Actions().AddAction<LaunchAction>(launch.power,
                                      launch.path ? std::make_shared<PredictedPath>(*launch.path) : nullptr);
}

void SmackDamageReaction::OnExecute(const ActorEvent& event)
{
    const Handle<Actor> other = event.As<CollisionPayload>().TryGetCollidedActor();
    // The null test comes first because the later checks use the other actor.
    if (!other || !GameStateManager::Arena().turnData.IsActorSelected(MyActor()) ||
        !ActorUtils::IsActorAnEnemyOf(MyActor(), other) || !other->Data().Contains<HealthDataComponent>())
        return;
    ActionQueue(*this).DealDamage({other}, damageType, damageAbilityStat).AddModifiers(damageModifiersProvider());
    PlaySmackerVFX();
}

void SmackDamageReaction::PlaySmackerVFX()
{
    const float radius = MyActor()->GetComponent<SphereCollider>()->Radius();
    PlayVFXAction& effect = ActionQueue(*this).PlayVfxAt(MyActor(), VFXTagActor::Smack);
    effect.adoptTargetScale = true;
    // The offset follows the size of the collider: a radius of 0.5 moves the effect 0.5 up and 0.5
    // along z.
    effect.positionOffset = {0, radius, radius};
}

} // namespace glimmets
