/*
 * Turns the state of actors and of the arena into weighted concerns for the planner. Brain picks
 * the ally or the enemy version for its actor, and both read one Condition snapshot and append to
 * the caller's list. Arena concerns cover obstacles and zones instead. A severity later multiplies
 * a plan's score, so its sign and size matter as much as its presence.
 */
#include "game/aiming/ai/Concern.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/aiming/ai/AITuningData.h"
#include "game/battle/loot/TreasureChest.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{

namespace
{

// Multiplied into a score this adds nothing, yet the concern is still listed and can still be
// paired with a solution.
constexpr float unvaluedConcernSeverity = 0;
constexpr float treasureSeverity = 10;

// What the concerns about a hero or villain are worked out from.
struct Condition
{
    explicit Condition(Actor& actor)
        : health(actor.Data().Get<HealthDataComponent>().PercentRemaining()),
          shield(actor.Data().Get<ShieldDataComponent>().ShieldPercentage()),
          buffs(Count(actor, EStatusEffectAttributes::isBuff)), debuffs(Count(actor, EStatusEffectAttributes::isDebuff))
    {
    }

    static float Count(Actor& actor, EStatusEffectAttributes attribute)
    {
        return static_cast<float>(actor.StatusEffects()->GetStatusEffectsWithAttributes(attribute).size());
    }
    // Shield counts as extra health at the tuned rate. With health 0.5, shield 0.4 and a survival
    // value of 0.5, protection is 0.2 and injury 0.3.
    float Protection() const { return shield * tuning.ShieldSurvivalValue(); }
    float Injury() const { return 1 - health - Protection(); }

    const AITuningData& tuning = AITuningData::Get();
    float health;
    float shield;
    float buffs;
    float debuffs;
};

void RaiseIfPositive(std::vector<Concern>& concerns, ConcernType type, Actor& origin, float severity)
{
    // Zero is left out along with negative values, so an ally whose shield outweighs its lost
    // health raises no injury.
    if (severity > 0)
        concerns.emplace_back(type, origin, severity);
}

} // namespace

void Concern::Log(LogBuilder& log) const
{
    log.AppendLine("Concern: {0}, Source: {1}, Severity: {2}", type, origin->Tag(), severity);
}

void ConcernFactory::GenerateConcernsForAlly(Actor& actor, std::vector<Concern>& concerns)
{
    const Condition ally(actor);
    RaiseIfPositive(concerns, ConcernType::InjuredAlly, actor, ally.Injury());
    RaiseIfPositive(concerns, ConcernType::UnshieldedAlly, actor, 1 - ally.shield);
    // The count is whole, so this is 0 or 1: three debuffs weigh no more than one.
    RaiseIfPositive(concerns, ConcernType::DebuffedAlly, actor, std::min(ally.debuffs, 1.0f));
    RaiseIfPositive(concerns, ConcernType::UnbuffedAlly, actor, 1 - ally.buffs * ally.tuning.BuffValue());
    // The origin is the ally being asked, not the fallen member, so several allies of one team can
    // each raise this.
    if (actor.Data().Get<TeamDataComponent>().team->HasDeadMembers())
        concerns.emplace_back(ConcernType::DeadAlly, actor, 1);
}

void ConcernFactory::GenerateConcernsForEnemy(Actor& actor, std::vector<Concern>& concerns)
{
    const Condition enemy(actor);
    // The debuffed and undebuffed severities are two ends of one scale: a weakness of 0.25 gives
    // 0.25 and 0.75. From 1 upwards only the debuffed concern is left.
    const float weakness = enemy.debuffs * enemy.tuning.DebuffValue();
    if (enemy.buffs > 0)
        concerns.emplace_back(ConcernType::BuffedEnemy, actor, enemy.buffs * enemy.tuning.BuffValue());
    RaiseIfPositive(concerns, ConcernType::DebuffedEnemy, actor, weakness);
    RaiseIfPositive(concerns, ConcernType::UndebuffedEnemy, actor, 1 - weakness);
    RaiseIfPositive(concerns, ConcernType::ShieldedEnemy, actor, enemy.shield);
    // Behind a large shield this is negative, which steers attacks elsewhere.
    if (enemy.health < 1)
        concerns.emplace_back(ConcernType::InjuredEnemy, actor, enemy.Injury());
    // Raised without a condition, so an enemy yields at least this one. The cap matters when a
    // shield tops up high health: 0.9 plus 0.25 counts as 1.
    concerns.emplace_back(ConcernType::UninjuredEnemy, actor, std::min(enemy.health + enemy.Protection(), 1.0f));
}

void ConcernFactory::GenerateArenaConcerns(const ArenaData& arenaData, std::vector<Concern>& concerns)
{
    for (const Handle<Actor>& obstacle : ActorUtils::GetAllDestructibleObstacles())
    {
        // A chest is listed only outside the enemy turn. Other obstacles are listed on either
        // side's turn, but without value.
        if (!obstacle->Data().Contains<TreasureChestDataComponent>())
            concerns.emplace_back(ConcernType::Destructible, obstacle, unvaluedConcernSeverity);
        else if (!arenaData.turnData.IsEnemyTurn())
            concerns.emplace_back(ConcernType::Destructible, obstacle, treasureSeverity);
    }
    for (const Handle<Actor>& zone : ActorUtils::GetAliveActorsByCategory(ActorCategory::Zone))
        concerns.emplace_back(ConcernType::Zone, zone, unvaluedConcernSeverity);
}

} // namespace glimmets
