/*
 * Works out at construction everything a decision needs: whether the target suits the ability, who
 * else is hit, and the shot. The steps build on each other, since the extra targets go into the
 * shot calculation and the primary target joins the list only afterwards. The finished intent is
 * handed to the actor's brain, which replaces the one it held and carries the new one out over
 * later updates.
 */
#include "game/aiming/ai/Intent.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/aiming/ai/Brain.h"
#include "game/aiming/shots/ShotCalculatorManager.h"

namespace glimmets
{

using TargetTypes = AbilityTargetingData::TargetTypes;

Intent::Intent(Handle<Actor> origin, const Handle<Actor>& primaryTarget, AbilitySlot slot)
    : actor(std::move(origin)), abilitySlot(slot)
{
    // Read through the member, since the parameter has been moved from by now.
    const AbilityAttributeSet& abilityXml =
        actor->Data().Get<AbilityInventoryDataComponent>().GetAbilityDataForSlot(slot)->AbilityXml();
    const std::optional<ShotCalculatorType> calculator = abilityXml.ShotCalculator();
    if (slot != AbilitySlot::Default)
    {
        const AbilityTargetingData& targeting = abilityXml.TargetingData();
        // Such an ability needs no aim, so the intent ends up with no targets and no shot and
        // still counts as actionable.
        if (targeting.targetType == TargetTypes::FullScreen)
            return;
        suitsTarget = CanBeAimedAt(primaryTarget, targeting);
        if (primaryTarget)
            GatherAdditionalTargets(*primaryTarget, targeting);
    }
    else if (primaryTarget && calculator == ShotCalculatorType::JumperDirect)
        GatherAdditionalTargets(*primaryTarget, abilityXml.LaunchData().range);

    // At this point the list holds only the extra targets, and the primary one is passed
    // separately. Adding it earlier would hand it to the calculator twice.
    if (calculator)
        shotResult =
            ShotCalculatorManager::Instance().Get(*calculator).GetResult(actor, primaryTarget, targets, abilityXml);
    if (primaryTarget)
        targets.push_back(primaryTarget);
}

void Intent::ApplyToActor() const
{
    Require(actor->GetBrain(), "brain").AdoptIntent(*this);
}

// The planner pairs an ability with whatever its proficiencies bear on: a crate, say, or the wrong side.
bool Intent::CanBeAimedAt(const Handle<Actor>& target, const AbilityTargetingData& targeting) const
{
    // The null check comes first because a plan may have no target. For target types not tied to a
    // specific actor an empty target is accepted.
    const bool isLivingGlimmet = target && ActorUtils::IsActorGlimmet(*target) && ActorUtils::IsActorAlive(*target);
    if (targeting.targetType == TargetTypes::SpecificEnemy)
        return isLivingGlimmet && ActorUtils::IsActorAnEnemyOf(*actor, *target);
    if (targeting.targetType == TargetTypes::SpecificAlly)
        return isLivingGlimmet && ActorUtils::IsActorAnAllyOf(*actor, *target) &&
               (targeting.canTargetSelf || target != actor);
    // A revival needs a fallen teammate and a place for it, and a plan has neither.
    return targeting.targetType != TargetTypes::DeadHero;
}

void Intent::GatherAdditionalTargets(Actor& mainTarget, const AbilityTargetingData& targeting)
{
    if (targeting.targetType == TargetTypes::AOE)
        return GatherAdditionalTargets(mainTarget, targeting.maxRange);
    if (targeting.targetType == TargetTypes::DeadHero)
        return;
    // These are allies of the target, not of the acting actor, so an attack on an enemy gathers
    // that enemy's side.
    targets = ActorUtils::GetAllyActors(mainTarget);
    if (!targeting.canTargetSelf)
        std::erase(targets, actor);
    // One place is kept for the primary target. With maxTargets 3 and four allies, two stay and
    // the primary makes three. A limit of 0 or less means no limit.
    if (targeting.maxTargets > 0 && std::ssize(targets) >= targeting.maxTargets)
        targets.resize(static_cast<size_t>(targeting.maxTargets - 1));
}

// Two can share one blast when they are less than its width apart.
void Intent::GatherAdditionalTargets(Actor& mainTarget, float radius)
{
    // Squared lengths avoid a root: radius 3 admits allies less than 6 away, as 4 * 3 * 3 is 36.
    // Distance is measured from the main target, not between the extras.
    const Vector3 centre = mainTarget.GetTransform().Position();
    for (const Handle<Actor>& ally : ActorUtils::GetAllyActors(mainTarget))
        if ((ally->GetTransform().Position() - centre).SqrMagnitude() < 4 * radius * radius)
            targets.push_back(ally);
}

} // namespace glimmets
