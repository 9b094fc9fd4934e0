/*
 * Builds ordered target lists. A calculator's Rank gathers a group of actors relative to the
 * seeker, drops those out of range, then sorts or splits the rest so that the preferred ones lead;
 * the helpers in the unnamed namespace do the splitting and the ordering by sight. The result can
 * be empty. Calculators hold no fields, so the single instance that the manager creates for a type
 * can serve any number of searches.
 */
#include "game/aiming/targets/TargetCalculators.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/foundation/helpers/ListSort.h"

namespace glimmets
{

namespace
{

constexpr float sightRadius = 0.25f;

ActorList Joined(ActorList first, const ActorList& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Those that pass the test and the rest, each in the order given.
template <class Test>
std::pair<ActorList, ActorList> Split(const ActorList& actors, Test test)
{
    std::pair<ActorList, ActorList> parts;
    for (const Handle<Actor>& actor : actors)
        (test(*actor) ? parts.first : parts.second).push_back(actor);
    return parts;
}

std::pair<ActorList, ActorList> RetrieveElementBonusActors(Actor& attacker, const ActorList& enemyActors)
{
    return Split(enemyActors,
                 [&](Actor& enemy) { return ActorUtils::DoesActorHaveElementBonusAgainst(attacker, enemy); });
}

// Split keeps the order it is given, so a list that arrives nearest first stays nearest first
// within both halves.
ActorList ElementBonusFirst(Actor& attacker, const ActorList& enemies)
{
    const auto [weak, others] = RetrieveElementBonusActors(attacker, enemies);
    return Joined(weak, others);
}

bool CompareActorsByLowestHP(const Handle<Actor>& a, const Handle<Actor>& b)
{
    return a->Data().Get<HealthDataComponent>().CurrentHealth() < b->Data().Get<HealthDataComponent>().CurrentHealth();
}

float GetDamageEvaluationValue(const Actor& actor)
{
    return actor.Data().Get<StatDataComponent>().GetStatValue(StatType::StatPhysicalDamage);
}

bool CompareActorsByHighestDamage(const Handle<Actor>& a, const Handle<Actor>& b)
{
    return GetDamageEvaluationValue(*a) > GetDamageEvaluationValue(*b);
}

// Nothing when one of them cannot be destroyed.
std::optional<float> TotalHealth(const ActorList& obstacles)
{
    float total = 0;
    for (const Handle<Actor>& obstacle : obstacles)
    {
        // An empty handle counts like an obstacle without health: either one makes the whole line
        // impassable, however weak the other obstacles are.
        const auto* health = obstacle ? obstacle->Data().TryGet<HealthDataComponent>() : nullptr;
        if (!health)
            return std::nullopt;
        total += health->CurrentHealth();
    }
    return total;
}

// Sorts candidates into three fates: clear ones keep their order, blocked ones follow by the
// summed health of what stands in the way, and those behind something without health are left out.
// Say A is nearest but behind 300 health, B is clear, C is behind 100 and D is behind an obstacle
// without health: the answer is B, C, A.
ActorList RankBySight(Actor& viewer, const ActorList& nearestFirst)
{
    struct ActorBehindObstacles
    {
        Handle<Actor> actor;
        float totalObstacleHealth;
    };
    ActorList ranked;
    std::vector<ActorBehindObstacles> blocked;
    for (const Handle<Actor>& candidate : nearestFirst)
    {
        const ActorList obstacles = ActorUtils::GetObstaclesBetween(viewer, *candidate, sightRadius);
        if (obstacles.empty())
            ranked.push_back(candidate);
        else if (const std::optional<float> health = TotalHealth(obstacles))
            blocked.push_back({candidate, *health});
    }
    ListSort(blocked, [](const auto& a, const auto& b) { return a.totalObstacleHealth < b.totalObstacleHealth; });
    for (const ActorBehindObstacles& each : blocked)
        ranked.push_back(each.actor);
    return ranked;
}

} // namespace

ActorList TargetCalculatorBase::Search::InRange(ActorList actors) const
{
    if (range > 0)
        std::erase_if(actors, [this](const Handle<Actor>& actor) {
            // Compares squares, which spares a root. With a range of 3, an offset of (2, 0, 2)
            // gives 8 against 9 and stays, while (3, 0, 1) gives 10 and goes; an actor exactly at
            // the range stays.
            return (actor->GetTransform().Position() - seeker.GetTransform().Position()).SqrMagnitude() > range * range;
        });
    return actors;
}

ActorList TargetCalculatorBase::Search::NearestFirst(ActorList actors) const
{
    ActorUtils::SortActorListByProximity(seeker, actors);
    return InRange(std::move(actors));
}

ActorList ClosestEnemyTargetCalculator::Rank(const Search& search) const
{
    return search.NearestFirst(ActorUtils::GetEnemyActors(search.seeker));
}

ActorList ClosestAllyTargetCalculator::Rank(const Search& search) const
{
    return search.NearestFirst(ActorUtils::GetAllyActors(search.seeker));
}

ActorList ClosestGlimmetTargetCalculator::Rank(const Search& search) const
{
    // The list arrives sorted by proximity and InRange keeps its order, so no second sort is
    // needed.
    return search.InRange(ActorUtils::GetGlimmetsSortedByProximity(search.seeker));
}

ActorList ElementThenClosestEnemyTargetCalculator::Rank(const Search& search) const
{
    return ElementBonusFirst(search.seeker, search.NearestFirst(ActorUtils::GetEnemyActors(search.seeker)));
}

ActorList ElementThenLowestHPEnemyTargetCalculator::Rank(const Search& search) const
{
    auto [weak, others] =
        RetrieveElementBonusActors(search.seeker, search.InRange(ActorUtils::GetEnemyActors(search.seeker)));
    // The halves are sorted apart, so the bonus outweighs health: an enemy with the bonus and 900
    // health still comes before one without it and 10 health.
    ListSort(weak, CompareActorsByLowestHP);
    ListSort(others, CompareActorsByLowestHP);
    return Joined(weak, others);
}

ActorList TypeThenElementEnemyTargetCalculator::Rank(const Search& search) const
{
    const auto [ofType, others] =
        Split(search.InRange(ActorUtils::GetEnemyActors(search.seeker)),
              [this](Actor& enemy) { return enemy.Data().Get<GlimmetDataComponent>().Xml().type == ActorType(); });
    // Gives four groups in turn: the wanted type with the element bonus, the wanted type without
    // it, other types with it, other types without it. Type therefore outweighs element.
    return Joined(ElementBonusFirst(search.seeker, ofType), ElementBonusFirst(search.seeker, others));
}

ActorList HighestDamageUnbuffedAllyTargetCalculator::Rank(const Search& search) const
{
    // This calculator can't work without a context, unlike the others, which ignore it.
    const std::type_index buff = Require(search.context, "status effect class");
    ActorList allies = search.InRange(ActorUtils::GetAllyActors(search.seeker));
    std::erase_if(allies, [&](const Handle<Actor>& ally) { return ally->StatusEffects()->HasStatusEffect(buff); });
    ListSort(allies, CompareActorsByHighestDamage);
    return allies;
}

ActorList TauntedTargetCalculator::Rank(const Search& search) const
{
    // The range applies to the taunter too, so a seeker taunted from beyond it gets an empty list.
    return search.InRange({search.seeker.StatusEffects()->GetStatusEffect<TauntStatusEffect>()->Originator()});
}

ActorList ClosestEnemyInSightProjectileTargetCalculator::Rank(const Search& search) const
{
    return RankBySight(search.seeker, search.NearestFirst(ActorUtils::GetEnemyActors(search.seeker)));
}

ActorList ClosestEnemyInSightProjectileTargetCalculator::GetTargetActorsForProjectile(
    const Handle<Actor>& projectile, const Handle<Actor>& owningActor) const
{
    // Sides are judged from the owner, but distance and sight from the projectile. No range limit
    // applies here.
    ActorList enemies = ActorUtils::GetEnemyActors(owningActor);
    ActorUtils::SortActorListByProximity(projectile, enemies);
    return RankBySight(*projectile, enemies);
}

ActorList ClosestEnemyAndConstructsInSightProjectileTargetCalculator::Rank(const Search& search) const
{
    return RankBySight(search.seeker, search.NearestFirst(ActorUtils::GetEnemyTeamWithConstructs(search.seeker)));
}

template <class... Calculators>
void TargetCalculatorManager::Register()
{
    (targetCalculatorLookup.Add(typeid(Calculators), std::make_unique<Calculators>()), ...);
}

TargetCalculatorManager::TargetCalculatorManager()
{
    // A new concrete calculator must be added to this list, or looking it up throws.
    // TypeThenElementEnemyTargetCalculator is absent because it is abstract; its two derived
    // classes stand in for it.
    Register<ClosestEnemyTargetCalculator, TauntedTargetCalculator, ElementThenLowestHPEnemyTargetCalculator,
             ShooterThenElementEnemyTargetCalculator, SmackerThenElementEnemyTargetCalculator,
             HighestDamageUnbuffedAllyTargetCalculator, ClosestAllyTargetCalculator, ClosestGlimmetTargetCalculator,
             ElementThenClosestEnemyTargetCalculator, ClosestEnemyInSightProjectileTargetCalculator,
             ClosestEnemyAndConstructsInSightProjectileTargetCalculator>();
}

} // namespace glimmets
