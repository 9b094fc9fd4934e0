/*
 * Keeps an actor shooting while it moves, by means of an event that the actor sends to itself. A
 * launch schedules the first RefireBehaviour; each of these looks for a target, fires if there is
 * one, and schedules the next. The chain ends once the actor has slowed to the stand threshold,
 * and another launch starts it again. The pending event is all that keeps the loop going, so there
 * is no timer or flag to reset.
 */
#include "game/abilities/classes/StraferReaction.h"

#include "engine/physics/Rigidbody.h"
#include "game/abilities/actions/SpawnActions.h"
#include "game/abilities/actions/UtilityActions.h"
#include "game/abilities/projectiles/FireProjectileActions.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/aiming/targets/TargetCalculators.h"
#include "game/aiming/targets/TargetValidators.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"

namespace glimmets
{

namespace
{

constexpr float projectileSpeed = 10;
constexpr float firstShotDelay = 0.1f;
constexpr float cooldownBetweenShotsNoTarget = 0.1f;

} // namespace

void StraferReaction::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<ActorEvents::LaunchActor, ActorEvents::RefireBehaviour>();
}

void StraferReaction::OnInitialized()
{
    PrecacheProjectiles(projectileActorTag);
}

void StraferReaction::OnExecute(const ActorEvent& event)
{
    // The launch itself fires nothing; the first search for a target comes 0.1 seconds later.
    if (event.Is<ActorEvents::LaunchActor>())
        return RefireAfter(firstShotDelay);
    const Handle<Actor> target = GetTarget();
    if (target)
        FireProjectile(*target);
    PrepareNextShot(!!target);
}

Handle<Actor> StraferReaction::GetTarget() const
{
    const ActorList targets = TargetCalculatorManager::Instance()
                                  .Get<ClosestEnemyAndConstructsInSightProjectileTargetCalculator>()
                                  .GetTargetActors(MyActor(), range);
    // An empty handle means that no target was found, and the caller then skips the shot but keeps
    // looking.
    return targets.empty() ? Handle<Actor>() : targets.front();
}

void StraferReaction::FireProjectile(const Actor& target)
{
    auto& shot = Actions().AddAction<FireBulletProjectileAction>();
    // The shot belongs to the parent ability and not to this reaction, because it is the ability's
    // OnProxy that turns hits into damage.
    shot.owningBehaviour = ParentID();
    shot.projectileTag = projectileActorTag;
    shot.spawnLocation = MyActor()->GetTransform().Position();
    shot.direction = target.GetTransform().Position() - shot.spawnLocation;
    shot.speed = projectileSpeed;
    shot.targetValidator = &TargetValidators::EnemyAndConstruct();
    shot.tintProjectileUsingOwnerElement = tintProjectiles;
}

void StraferReaction::PrepareNextShot(bool foundTarget)
{
    const float speed = MyActor()->GetComponent<Rigidbody>()->Velocity().Magnitude();
    const float minSpeed = Database::Instance().GetItem<GlimmetCombatSettings>().powerTuning.standModeThreshold;
    // Returning without scheduling another event is what stops the shooting.
    if (speed <= minSpeed)
        return;
    const auto& settings = Database::Instance().GetItem<ActorDefaultSettings>();
    // Haste runs from 0 at the threshold to 1 at the actor's full power. With a threshold of 1 and
    // a full power of 11, a speed of 6 gives 0.5, and so a pause midway between the two cooldowns.
    // The longer cooldown comes first in the Lerp, so more speed means a shorter pause.
    const float haste = Math::InverseLerp(minSpeed, settings.maxPowerSettings.GetMaxPower(*MyActor()), speed);
    const float pause =
        Math::Lerp(settings.straferSettings.maxShotCooldown, settings.straferSettings.minShotCooldown, haste);
    // Without a target the search is repeated after 0.1 seconds, so an enemy that comes into sight
    // does not have to wait out a whole cooldown.
    RefireAfter(foundTarget ? pause : cooldownBetweenShotsNoTarget);
}

void StraferReaction::RefireAfter(float seconds)
{
    auto& refire = Actions().AddAction<FireEventAction>(ActorEventKind::Of<ActorEvents::RefireBehaviour>(), MyActor());
    Actions().DelayBeforeActionExecute(refire, seconds);
}

} // namespace glimmets
