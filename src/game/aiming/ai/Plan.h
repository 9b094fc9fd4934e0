// One way for an actor to act (a solution), and that way turned on one target and scored (a plan).
#pragma once

#include "game/abilities/model/AbilitySlot.h"
#include "game/aiming/ai/Proficiency.h"

namespace glimmets
{

struct Solution : ILoggable
{
    Solution(Handle<Actor> actor, AbilitySlot slot, Proficiencies proficiencies)
        : actor(std::move(actor)), ability(slot), proficiencies(std::move(proficiencies))
    {
    }

    // Whether the table gives any of its proficiencies a hold on that kind of concern.
    bool Addresses(ConcernType type) const;
    void Log(LogBuilder& log) const override;

    Handle<Actor> actor;
    AbilitySlot ability;
    Proficiencies proficiencies;
};

class Plan : public ILoggable
{
public:
    // The concerns are the target's. The score is worked out here, once.
    Plan(Solution solution, std::vector<Concern> concerns, Handle<Actor> target);

    const Solution& GetSolution() const { return solution; }
    const Handle<Actor>& Target() const { return target; }
    float Score() const { return score; }

    // The better plan sorts first.
    bool operator<(const Plan& other) const { return score > other.score; }
    void Log(LogBuilder& log) const override;

private:
    float ScoreFor(const Concern& concern) const;

    Solution solution;
    std::vector<Concern> concerns;
    Handle<Actor> target;
    float score = 0;
};

} // namespace glimmets
