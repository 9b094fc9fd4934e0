// Rankings for abilities that pick their own targets. Each answers the candidates, best first, never the seeker.
#pragma once

#include "game/actors/core/Actor.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class TargetCalculatorBase
{
public:
    // A status effect's class, for the calculator that asks about one.
    using Context = std::optional<std::type_index>;

    virtual ~TargetCalculatorBase() = default;

    // A range of 0 or less is no limit.
    ActorList GetTargetActors(const Handle<Actor>& actorSeekingTarget, float range = 0,
                              const Context& context = {}) const
    {
        return Rank({*actorSeekingTarget, range, context});
    }

protected:
    struct Search
    {
        // Those within range, in the order given.
        ActorList InRange(ActorList actors) const;
        ActorList NearestFirst(ActorList actors) const;

        Actor& seeker;
        float range;
        const Context& context;
    };

    virtual ActorList Rank(const Search& search) const = 0;
};

class ClosestEnemyTargetCalculator : public TargetCalculatorBase
{
    ActorList Rank(const Search& search) const override;
};

class ClosestAllyTargetCalculator : public TargetCalculatorBase
{
    ActorList Rank(const Search& search) const override;
};

class ClosestGlimmetTargetCalculator : public TargetCalculatorBase
{
    ActorList Rank(const Search& search) const override;
};

// "Element" puts first the enemies against which the seeker's element has a bonus.
class ElementThenClosestEnemyTargetCalculator : public TargetCalculatorBase
{
    ActorList Rank(const Search& search) const override;
};

class ElementThenLowestHPEnemyTargetCalculator : public TargetCalculatorBase
{
    ActorList Rank(const Search& search) const override;
};

// Enemies of one class first.
class TypeThenElementEnemyTargetCalculator : public TargetCalculatorBase
{
    ActorList Rank(const Search& search) const override;
    virtual std::string_view ActorType() const = 0;
};

class ShooterThenElementEnemyTargetCalculator : public TypeThenElementEnemyTargetCalculator
{
    std::string_view ActorType() const override { return "blaster"; }
};

class SmackerThenElementEnemyTargetCalculator : public TypeThenElementEnemyTargetCalculator
{
    std::string_view ActorType() const override { return "smacker"; }
};

// Allies that lack the status effect given as context.
class HighestDamageUnbuffedAllyTargetCalculator : public TargetCalculatorBase
{
    ActorList Rank(const Search& search) const override;
};

// Whoever taunted the seeker. Throws when nobody did.
class TauntedTargetCalculator : public TargetCalculatorBase
{
    ActorList Rank(const Search& search) const override;
};

// Enemies in clear sight, nearest first; then those behind obstacles that can be shot away, the flimsiest first.
class ClosestEnemyInSightProjectileTargetCalculator : public TargetCalculatorBase
{
public:
    // The enemies of its owner, as seen from a projectile in flight.
    ActorList GetTargetActorsForProjectile(const Handle<Actor>& projectile, const Handle<Actor>& owningActor) const;

private:
    ActorList Rank(const Search& search) const override;
};

class ClosestEnemyAndConstructsInSightProjectileTargetCalculator : public TargetCalculatorBase
{
    ActorList Rank(const Search& search) const override;
};

// The one calculator of each class.
class TargetCalculatorManager : public Singleton<TargetCalculatorManager>
{
public:
    TargetCalculatorManager();

    template <std::derived_from<TargetCalculatorBase> T>
    const T& Get() const
    {
        return static_cast<const T&>(GetTargetCalculator(typeid(T)));
    }
    // Throws for a class that is not registered.
    const TargetCalculatorBase& GetTargetCalculator(std::type_index type) const
    {
        return *targetCalculatorLookup.at(type);
    }

private:
    template <class... Calculators>
    void Register();

    OrderedMap<std::type_index, std::unique_ptr<TargetCalculatorBase>> targetCalculatorLookup;
};

} // namespace glimmets
