// The part of ActorUtils that goes by the registry, the teams and positions.
#include "game/abilities/spawned/Construct.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/DeathDataComponent.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/physics/ActorPhysics.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/actors/units/BossDataComponent.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/fx/animation/AnimationDataComponent.h"
#include "game/fx/animation/AnimationStateMachine.h"

namespace glimmets::ActorUtils
{
namespace
{

// Null for a null actor, for one without a team component and for one whose component holds no
// team. Sides are compared by this pointer, so two actors without a team yield equal values.
const ArenaTeam* TeamOf(const Handle<Actor>& actor)
{
    const auto* side = actor ? actor->Data().TryGet<TeamDataComponent>() : nullptr;
    return side ? side->team.get() : nullptr;
}

Vector3 PositionOf(const Handle<Actor>& actor)
{
    return actor->GetTransform().Position();
}

float DistanceSq(const Handle<Actor>& actor, Vector3 position)
{
    return (PositionOf(actor) - position).SqrMagnitude();
}

// Takes its list by value, like the list helpers below, so the caller's list stays untouched and
// calls can be nested in one expression. The order is kept.
ActorList Where(ActorList actors, const auto& wanted)
{
    std::erase_if(actors, std::not_fn(wanted));
    return actors;
}

ActorList Without(ActorList actors, const Handle<Actor>& actor)
{
    std::erase(actors, actor);
    return actors;
}

ActorList Joined(ActorList first, const ActorList& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

ActorList Sorted(const Handle<Actor>& actor, ActorList actors)
{
    SortActorListByProximity(actor, actors);
    return actors;
}

ActorList Trimmed(const Handle<Actor>& actor, ActorList actors, float range)
{
    TrimActorsOutsideRange(actor, actors, range);
    return actors;
}

// Goes by the active object alone, not by IsActorAlive, so health and discarding play no part.
bool IsAnyActive(ActorCategory category)
{
    return std::ranges::any_of(ActorManager::Instance().GetActorsByCategory(category),
                               [](const Handle<Actor>& actor) { return actor->GetObject().ActiveInHierarchy(); });
}

} // namespace

bool IsActorAlive(const Handle<Actor>& actor)
{
    if (!actor || !actor->GetObject().ActiveInHierarchy())
        return false;
    // Where there is health, it alone decides. The death component is asked only for actors
    // without health, and an active actor with neither component counts as alive.
    if (const auto* health = actor->Data().TryGet<HealthDataComponent>())
        return !health->IsDead();
    const auto* death = actor->Data().TryGet<DeathDataComponent>();
    return !death || !death->WaitingToDiscard();
}

bool IsActorLockedByStatusEffects(const Handle<Actor>& actor)
{
    const StatusEffectCollection* effects = actor ? actor->StatusEffects() : nullptr;
    return effects && effects->ActorHasStatusEffectWithAttributes(EStatusEffectAttributes::preventsTurn);
}

bool IsActorPlayerOwned(const Handle<Actor>& actor)
{
    const auto arena = GameStateManager::ActiveArenaData();
    return arena && TeamOf(actor) == arena->teamData.PlayerTeam().get();
}

// Enemy here means the arena's enemy team, whoever asks; IsActorAnEnemyOf is the relative
// question.
bool IsActorEnemyOwned(const Handle<Actor>& actor)
{
    const auto arena = GameStateManager::ActiveArenaData();
    return arena && TeamOf(actor) == arena->teamData.EnemyTeam().get();
}

bool IsActorAnEnemyOf(const Handle<Actor>& actor, const Handle<Actor>& actorToQuery)
{
    const ArenaTeam* team = TeamOf(actor);
    // The enemy team is tested before the comparison because a missing one would equal the null
    // team of an actor without a side.
    return team && team->EnemyTeam() && team->EnemyTeam().Get() == TeamOf(actorToQuery);
}

bool IsActorAnAllyOf(const Handle<Actor>& actor, const Handle<Actor>& actorToQuery)
{
    // The first test keeps two actors without a team from counting as allies, as null would equal
    // null.
    return TeamOf(actor) && TeamOf(actor) == TeamOf(actorToQuery);
}

bool IsBoss(const Handle<Actor>& actor)
{
    return actor->Data().Contains<BossDataComponent>();
}

bool IsActorGlimmet(const Handle<Actor>& actor)
{
    return actor->Category() == ActorCategory::Hero || actor->Category() == ActorCategory::Villain;
}

bool IsGlimmetSupportRole(const Handle<Actor>& actor)
{
    const std::string& role = actor->Data().Get<GlimmetDataComponent>().Xml().role;
    return role == GlimmetDataComponent::Roles::Booster || role == GlimmetDataComponent::Roles::Support;
}

bool IsObstacleDestructible(const Handle<Actor>& obstacle)
{
    return obstacle->Data().Contains<HealthDataComponent>();
}

bool IsObstacleActorDestructibleInOneHit(const Handle<Actor>& /*attackingActor*/, const Handle<Actor>& obstacle)
{
    const auto* health = obstacle->Data().TryGet<HealthDataComponent>();
    // Exactly one point left, whatever the attacker's strength: 1 gives true, 2 gives false, and
    // so does an obstacle without health.
    return health && health->CurrentHealth() == 1;
}

bool DoesActorHaveElementBonusAgainst(const Handle<Actor>& attacker, const Handle<Actor>& defender)
{
    const auto* attacking = attacker->Data().TryGet<ElementDataComponent>();
    const auto* defending = defender->Data().TryGet<ElementDataComponent>();
    // The attacker needs both the component and an element object, the defender only the
    // component; if one of these is missing there is no bonus.
    const Element* element = attacking ? attacking->ElementObject() : nullptr;
    return element && defending && element->HasOffensiveElementBonusMultiplier(defending->GetElement());
}

bool IsActorRigidbodyAsleep(const Handle<Actor>& actor)
{
    const auto physics = actor->GetComponent<ActorPhysics>();
    // An actor on a path counts as awake even when it is slow enough to sleep, and one without
    // physics has nothing to wait for.
    return !physics || (!physics->IsFollowingPath() && physics->DoesVelocityMeetSleepRequirements());
}

bool IsActorAnimationIdle(const Handle<Actor>& actor)
{
    using enum AnimStateID;
    const auto* animation = actor->Data().TryGet<AnimationDataComponent>();
    const AnimStateID state = animation ? animation->StateMachine().CurrentStateID() : Idle;
    // Frozen, HeavilyInjured and Fidget count as rest too; otherwise a single living frozen unit
    // would keep AreAllActorsIdle false for as long as it stayed frozen.
    return state == Idle || state == Frozen || state == HeavilyInjured || state == Fidget;
}

bool AreAllActorsIdle()
{
    const auto isAtRest = [](const Handle<Actor>& unit) {
        return IsActorRigidbodyAsleep(unit) && IsActorAnimationIdle(unit);
    };
    // Only living heroes and villains are checked for rest, so the dead do not delay the result,
    // and with none alive this part is true. Relays and projectiles block by being active at all,
    // moving or not.
    return std::ranges::all_of(GetAliveGlimmets(), isAtRest) && !IsAnyActive(ActorCategory::AnimationRelay) &&
           !IsAnyActive(ActorCategory::Projectile);
}

ActorList GetAliveActorsByCategory(ActorCategory category)
{
    return Where(ActorManager::Instance().GetActorsByCategory(category), &IsActorAlive);
}

// The complement of GetAliveActorsByCategory within the registry: a switched-off actor is listed
// here even with health left.
ActorList GetDeadActorsByCategory(ActorCategory category)
{
    return Where(ActorManager::Instance().GetActorsByCategory(category), std::not_fn(IsActorAlive));
}

ActorList GetAliveGlimmets()
{
    return Joined(GetAliveActorsByCategory(ActorCategory::Hero), GetAliveActorsByCategory(ActorCategory::Villain));
}

ActorList GetAllyActors(const Handle<Actor>& actor)
{
    const ArenaTeam* team = TeamOf(actor);
    return team ? Without(team->GetAliveMemberActors(), actor) : ActorList();
}

ActorList GetEnemyActors(const Handle<Actor>& actor)
{
    const ArenaTeam* team = TeamOf(actor);
    return team && team->EnemyTeam() ? team->GetAliveEnemies() : ActorList();
}

ActorList GetEnemyConstructs(const Handle<Actor>& actor)
{
    ActorList constructs = GetAliveActorsByCategory(ActorCategory::Construct);
    std::erase_if(constructs, [&](const Handle<Actor>& construct) {
        // A construct's side is that of its owner, not of a team component on the construct
        // itself. A null owner has no team, so its construct is dropped.
        return !IsActorAnEnemyOf(actor, construct->Data().Get<ConstructDataComponent>().Owner());
    });
    return constructs;
}

ActorList GetEnemyTeamWithConstructs(const Handle<Actor>& actor)
{
    return Joined(GetEnemyActors(actor), GetEnemyConstructs(actor));
}

ActorList GetAllDestructibleObstacles()
{
    return Where(GetAliveActorsByCategory(ActorCategory::Obstacle), &IsObstacleDestructible);
}

Handle<Actor> GetClosestActorTo(const Handle<Actor>& actor, const ActorList& groupToQuery)
{
    // The actor is taken out before sorting, since at distance 0 it would win. The sort works on a
    // copy, so groupToQuery keeps its order.
    const ActorList others = Sorted(actor, Without(groupToQuery, actor));
    return others.empty() ? nullptr : others.front();
}

Handle<Actor> GetClosestAliveEnemyTo(const Handle<Actor>& actor)
{
    return GetClosestActorTo(actor, GetEnemyActors(actor));
}

// Distance includes height, and squares are compared to spare the root: at range 5 an offset of
// (3, 0, 4) gives 25 <= 25 and is kept, while (3, 1, 4) gives 26 and is dropped.
ActorList GetActorsInRangeOf(ActorList possibleActors, Vector3 position, float range)
{
    return Where(std::move(possibleActors),
                 [&](const Handle<Actor>& actor) { return DistanceSq(actor, position) <= range * range; });
}

ActorList GetEnemiesInRangeOf(const Handle<Actor>& actor, Vector3 position, float range)
{
    return GetActorsInRangeOf(GetEnemyActors(actor), position, range);
}

ActorList GetEnemiesInRangeOf(const Handle<Actor>& actor, float range)
{
    return GetEnemiesInRangeOf(actor, PositionOf(actor), range);
}

ActorList GetGlimmetsInRangeOf(Vector3 position, float range)
{
    return GetActorsInRangeOf(GetAliveGlimmets(), position, range);
}

ActorList GetActorsByCategoryInRangeOf(Vector3 position, float range, ActorCategory category)
{
    return GetActorsInRangeOf(GetAliveActorsByCategory(category), position, range);
}

ActorList GetDestructibleObstaclesWithinRadius(Vector3 position, float radius)
{
    return GetActorsInRangeOf(GetAllDestructibleObstacles(), position, radius);
}

ActorList GetAllyTeamInRangeOf(const Handle<Actor>& actor, float range)
{
    // The test comes before the squaring in GetActorsInRangeOf, which would make a range of -5 act
    // like 5.
    return range <= 0 ? GetAllyActors(actor) : GetActorsInRangeOf(GetAllyActors(actor), PositionOf(actor), range);
}

void SortActorListByProximity(const Handle<Actor>& actor, ActorList& groupToQuery)
{
    const Vector3 position = PositionOf(actor);
    // Stable, so actors at equal distance keep their incoming order: in a list from
    // GetAliveGlimmets a hero comes before a villain equally near. The list must hold no null
    // handles, as each position is read.
    std::ranges::stable_sort(groupToQuery, {}, [&](const Handle<Actor>& each) { return DistanceSq(each, position); });
}

void TrimActorsOutsideRange(const Handle<Actor>& actor, ActorList& actorsSortedByProximity, float range)
{
    const auto isTooFar = [&](const Handle<Actor>& each) {
        return DistanceSq(each, PositionOf(actor)) > range * range;
    };
    // Everything from the first actor beyond the range is erased. With range 5 and distances 2, 4,
    // 7, 9 the last two go; with 7, 2, 4 all would go, so the list must first be sorted by
    // distance from this same actor. If none is too far, find_if gives the end and nothing is
    // erased.
    actorsSortedByProximity.erase(std::ranges::find_if(actorsSortedByProximity, isTooFar),
                                  actorsSortedByProximity.end());
}

ActorList GetGlimmetsSortedByProximity(const Handle<Actor>& actor)
{
    // If the actor were left in, it would head its own list at distance 0.
    return Sorted(actor, Without(GetAliveGlimmets(), actor));
}

ActorList GetEnemyTeamSortedByProximity(const Handle<Actor>& actor)
{
    return Sorted(actor, GetEnemyActors(actor));
}

ActorList GetEnemyTeamWithConstructsSortedByProximity(const Handle<Actor>& actor)
{
    return Sorted(actor, GetEnemyTeamWithConstructs(actor));
}

ActorList GetAllyTeamSortedByProximity(const Handle<Actor>& actor)
{
    return Sorted(actor, GetAllyActors(actor));
}

ActorList GetGlimmetsSortedByProximityInRangeOf(const Handle<Actor>& actor, float range)
{
    return Trimmed(actor, GetGlimmetsSortedByProximity(actor), range);
}

ActorList GetEnemyTeamSortedByProximityInRangeOf(const Handle<Actor>& actor, float range)
{
    return Trimmed(actor, GetEnemyTeamSortedByProximity(actor), range);
}

ActorList GetEnemyTeamWithConstructsSortedByProximityInRangeOf(const Handle<Actor>& actor, float range)
{
    return Trimmed(actor, GetEnemyTeamWithConstructsSortedByProximity(actor), range);
}

ActorList GetAllyTeamSortedByProximityInRangeOf(const Handle<Actor>& actor, float range)
{
    // Unlike in GetAllyTeamInRangeOf, a range of 0 is taken literally here and keeps only allies
    // at the actor's very position.
    return Trimmed(actor, GetAllyTeamSortedByProximity(actor), range);
}

} // namespace glimmets::ActorUtils
