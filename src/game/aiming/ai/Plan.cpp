/*
 * Scores a solution against the concerns of one target. The Plan constructor adds up ScoreFor over
 * the concerns, and each of those sums the solution's proficiencies, weighted by level, tuning and
 * the actor's optional AI profile. Solution::Addresses is a coarser test that looks only at the
 * shared table.
 */
#include "game/aiming/ai/Plan.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/aiming/ai/AIDataComponent.h"
#include "game/aiming/ai/AITuningData.h"
#include "game/data/Database.h"

namespace glimmets
{

namespace
{

const AISolutionDatabaseItem& Table()
{
    return Database::Instance().GetItem<AISolutionDatabaseItem>();
}

// Above 1 against someone of a lower level.
float LevelFactor(Actor& actor, Actor& target)
{
    if (!ActorUtils::IsActorGlimmet(target))
        return 1;
    // Adding 1 keeps a level of 0 from dividing by zero. Levels 9 and 4 give ranks 10 and 5, and
    // with a level weight of 0.5 the factor is 2 * 0.5 + 0.5 = 1.5.
    const auto rank = [](const Actor& each) {
        return static_cast<float>(each.Data().Get<LevelDataComponent>().CurrentLevel() + 1);
    };
    const float share = AITuningData::Get().LevelWeight();
    return rank(actor) / rank(target) * share + (1 - share);
}

} // namespace

bool Solution::Addresses(ConcernType type) const
{
    // Asks the table directly and skips the rules of each proficiency kind, so a solution can
    // address a concern and still score 0 on an immune target.
    return std::ranges::any_of(proficiencies, [type](const auto& proficiency) {
        return Table().GetProficiencyEffectivenessForConcern(type, proficiency->Tag()) > 0;
    });
}

void Solution::Log(LogBuilder& log) const
{
    log.AppendLine("Solution: {0} using {1}", actor->Tag(), ability);
    log.IndentIncrement();
    for (const auto& proficiency : proficiencies)
        log.AppendLine("Proficiency: {0} @ {1}", proficiency->Tag(), proficiency->Weight());
    log.IndentDecrement();
}

Plan::Plan(Solution way, std::vector<Concern> addressed, Handle<Actor> origin)
    : solution(std::move(way)), concerns(std::move(addressed)), target(std::move(origin))
{
    for (const Concern& concern : concerns)
        score += ScoreFor(concern);
}

float Plan::ScoreFor(const Concern& concern) const
{
    Actor& actor = *solution.actor;
    const ActorAIProfile* profile = actor.Data().Get<AIDataComponent>().Profile();
    const float levelFactor = LevelFactor(actor, *concern.origin);
    float sum = 0;
    // Effectiveness 0.5, level factor 1.5 and weight 1 give 0.5 * (1.5 + 1.5) = 1.5 without a
    // profile. A severity of 0.4 then brings it to 0.6, and a negative severity makes the concern
    // count against the plan.
    for (const auto& proficiency : solution.proficiencies)
        sum += proficiency->GetEffectivenessForConcern(actor, concern, Table()) *
               (levelFactor + levelFactor * proficiency->Weight()) *
               (profile ? profile->GetProficiencyPreference(proficiency->Tag()) : 1);
    sum *= concern.severity;
    return profile ? sum * profile->GetConcernPreference(concern.type) * profile->GetBias(concern, solution) : sum;
}

void Plan::Log(LogBuilder& log) const
{
    log.AppendLine("Plan Score: {0}", score);
    log.IndentIncrement();
    for (const Concern& concern : concerns)
        concern.Log(log);
    solution.Log(log);
    log.IndentDecrement();
}

} // namespace glimmets
