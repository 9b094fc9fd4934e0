/*
 * Fires a volley from animation cues. A start event refills the shot count and takes a first
 * target; each FireProjectile cue then shoots at the target held and looks for the next, or clears
 * it once the count has run out. Count and target live in the shared BlasterReactionData, while
 * each subclass's FireProjectile chooses the projectile action.
 */
#include "game/abilities/shooting/BlasterReactions.h"

#include "game/abilities/actions/SpawnActions.h"
#include "game/abilities/projectiles/FireProjectileActions.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/aiming/targets/TargetCalculators.h"
#include "game/aiming/targets/TargetValidators.h"

namespace glimmets
{

using namespace ActorEvents;

// The delegate holds on to the shooter's handle and searches anew on each call, so a volley can
// change enemies between shots. With nobody in sight it gives no point.
BlasterReactionData::DetermineTargetDelegate ClosestEnemyInSightOf(const Handle<Actor>& shooter)
{
    return [shooter]() -> std::optional<Vector3> {
        const ActorList targets =
            TargetCalculatorManager::Instance().Get<ClosestEnemyInSightProjectileTargetCalculator>().GetTargetActors(
                shooter, 0);
        if (targets.empty())
            return std::nullopt;
        return targets.front()->GetTransform().Position();
    };
}

// The validator and the volley data are kept as references, so both must outlive the reaction.
BlasterReactionBase::BlasterReactionBase(const ITargetValidator& validator, std::string projectileActorTag,
                                         BlasterReactionData& data, bool tint)
    : targetValidator(validator), projectileActorTag(std::move(projectileActorTag)), elementTintProjectile(tint),
      serviceData(data)
{
}

void BlasterReactionBase::SubscribeToExecuteEvents()
{
    // Only one of the two start events is subscribed to. Otherwise a triggered ability executing
    // on the same actor would also refill the default ability's volley.
    const auto& defaultAbility = MyActor()->Data().Get<AbilityInventoryDataComponent>().DefaultAbilityData();
    if (BehaviourID(defaultAbility->AbilityXml().AbilityClassType().Id()) == ParentID())
        SubscribeToDirectEvent<ActorPostLaunch>();
    else
        SubscribeToDirectEvent<TriggeredAbilityExecute>();
    SubscribeToDirectEvent<AnimationTriggerActionEvent>();
}

void BlasterReactionBase::OnInitialized()
{
    // The actor's own transform is the fallback; a bone replaces it only if there is a model and a
    // bone name was set beforehand.
    spawnTarget = MyActor()->GetTransform();
    if (const ActorModel* model = MyActor()->Data().Get<AppearanceDataComponent>().Model();
        model && !boneToAttachTo.empty())
        spawnTarget = model->GetBone(boneToAttachTo);
    PrecacheProjectiles(projectileActorTag);
}

void BlasterReactionBase::OnExecute(const ActorEvent& event)
{
    if (event.Is<ActorPostLaunch, TriggeredAbilityExecute>())
    {
        // This only prepares the volley. Nothing is fired until the first cue.
        serviceData.ResetRemainingShots();
        serviceData.TryAcquireTarget();
    }
    else if (event.As<AnimationEventGenericPayload>().triggerType == TriggerType_Action::FireProjectile)
    {
        // The shot comes before the search. The other way round, the target taken at the start
        // would be replaced unused, and a mortar barrage would skip its first target.
        DoAttack();
        UpdateTarget();
    }
}

void BlasterReactionBase::DoAttack()
{
    // A cue without a target costs no shot, so the volley can resume on a later cue if
    // UpdateTarget finds someone.
    if (!serviceData.Target())
        return;
    FireProjectile(*serviceData.Target());
    serviceData.DecrementShots();
}

void BlasterReactionBase::UpdateTarget()
{
    // With a maximum of 3, the third shot brings the count to 0 and empties the target, so further
    // cues do nothing until the next start event.
    if (serviceData.RemainingShots() < 1)
        serviceData.ClearTarget();
    else
        serviceData.TryAcquireTarget();
}

void BlasterReactionBase::Load(FireProjectileActionBase& action) const
{
    action.owningBehaviour = ParentID();
    action.projectileTag = projectileActorTag;
    // Read for each shot, so the projectile leaves from where the bone is at that cue.
    action.spawnLocation = spawnTarget->Position();
    action.targetValidator = &targetValidator;
    action.tintProjectileUsingOwnerElement = elementTintProjectile;
}

void BlasterReactionBase::Aim(FireBulletProjectileAction& action, Vector3 target) const
{
    constexpr float projectileSpeed = 15;
    Load(action);
    // Uses the spawn location that Load has just filled in, so Load must come first. The vector
    // isn't normalized here; speed is passed separately.
    action.direction = target - action.spawnLocation;
    action.speed = projectileSpeed;
}

void BasicBlasterReaction::FireProjectile(Vector3 target)
{
    Aim(Actions().AddAction<FireBulletProjectileAction>(), target);
}

BouncingShotBlasterReaction::BouncingShotBlasterReaction(int maxBounceCount, StatPackage bounceChance,
                                                         float bounceChanceReduction, const ITargetValidator& validator,
                                                         std::string projectileActorTag, BlasterReactionData& data,
                                                         bool tint)
    : BlasterReactionBase(validator, std::move(projectileActorTag), data, tint), maxBounceCount(maxBounceCount),
      bounceChanceStat(std::move(bounceChance)), bounceChanceReduction(bounceChanceReduction)
{
}

void BouncingShotBlasterReaction::FireProjectile(Vector3 target)
{
    auto& shot = Actions().AddAction<FireBouncingProjectileAction>();
    // The bouncing shot is aimed like a plain bullet and only gets its bounce settings on top.
    Aim(shot, target);
    shot.maxBounceCount = maxBounceCount;
    shot.bounceChanceStat = bounceChanceStat;
    shot.bounceChanceReduction = bounceChanceReduction;
}

// Mortar shells are always tinted with the owner's element, as no parameter is offered for it.
MortarBlasterReaction::MortarBlasterReaction(std::string projectileActorTag, BlasterReactionData& data,
                                             const ITargetValidator& validator)
    : BlasterReactionBase(validator, std::move(projectileActorTag), data, true)
{
}

MortarBlasterReaction::MortarBlasterReaction(std::string projectileActorTag, BlasterReactionData& data)
    : MortarBlasterReaction(std::move(projectileActorTag), data, TargetValidators::Ground())
{
}

void MortarBlasterReaction::FireProjectile(Vector3 target)
{
    auto& shell = Actions().AddAction<FireMortarProjectileAction>();
    Load(shell);
    // A shell gets a landing point instead of a direction and speed, which is why it goes through
    // Load and not Aim.
    shell.targetLocation = target;
}

} // namespace glimmets
