#include "game/actors/combat/StatusEffectChanceCalculator.h"

#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/stats/StatSettings.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/data/Database.h"

namespace glimmets
{

namespace
{

const StatSettings::EffectAccuracyTuning& Tuning()
{
    return Database::Instance().GetItem<StatSettings>().effectAccuracy;
}

} // namespace

StatusEffectChanceCalculator::EStatusEffectChanceResult StatusEffectChanceCalculator::RollStatusEffectResult(
    const Handle<Actor>& originator, const Handle<Actor>& target, const IStatPackage& accuracyAbilityStat) const
{
    if (!RollAccuracy(accuracyAbilityStat))
        return EStatusEffectChanceResult::Miss;
    const auto* side = originator->Data().TryGet<TeamDataComponent>();
    const bool isEnemy = side && side->team && side->team->IsActorAnEnemy(target);
    return isEnemy && RollResistance(*target) ? EStatusEffectChanceResult::Resist : EStatusEffectChanceResult::Hit;
}

bool StatusEffectChanceCalculator::RollAccuracy(const IStatPackage& accuracyStatPayload) const
{
    return Random::Value() <= GetClampedHitChance(accuracyStatPayload.GetValue());
}

bool StatusEffectChanceCalculator::RollResistance(const Actor& target) const
{
    return Random::Value() <=
           GetClampedResistChance(target.Data().Get<StatDataComponent>().GetStatValue(StatType::StatResistance));
}

float StatusEffectChanceCalculator::GetClampedHitChance(float hitChance)
{
    return Math::Clamp(hitChance, Tuning().minimumHitChance, Tuning().maximumHitChance);
}

float StatusEffectChanceCalculator::GetClampedResistChance(float resistChance)
{
    return Math::Clamp(resistChance, Tuning().minimumResistanceChance, Tuning().maximumResistanceChance);
}

} // namespace glimmets
