/*
 * Works out stats on demand from growth curves and a list of modifiers. A read finds the level and
 * star rating that count for the stat, evaluates the curve, folds in the matching modifiers and
 * applies the cap.
 */
#include "game/actors/stats/StatDataComponent.h"

#include "game/actors/units/ProgressDataComponents.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{

REGISTER_TYPE(StatDataComponent);

float StatDataComponent::GetStatValue(StatType stat) const
{
    return PredictStatValue(stat, LevelFor(stat), StarRatingFor(stat));
}

float StatDataComponent::PredictStatValue(StatType stat, int level, int starRating) const
{
    const float value = CompoundModifiers(stat, BaseValue(stat, level, starRating));
    // A stat without a cap falls back on its own value, so min changes nothing.
    return std::min(value, StatUtils::MaxValueOf(stat).value_or(value));
}

float StatDataComponent::PredictStatWithModifierValue(const StatModifier& modifier) const
{
    const StatType stat = modifier.applicableStat;
    // With a base of 100, a current value of 150, multiplier 0.1, additive 5 and a compounded
    // multiplier of 1, this gives 10 + 5 + 150 = 165.
    return BaseValue(stat, LevelFor(stat), StarRatingFor(stat)) * modifier.GetMultiplier() + modifier.GetAdditive() +
           modifier.GetCompoundedMultiplier() * GetStatValue(stat);
}

void StatDataComponent::AddModifier(std::shared_ptr<StatModifier> modifier)
{
    Require(modifier, "stat modifier");
    modifiers.push_back(std::move(modifier));
}

void StatDataComponent::RemoveModifier(const std::shared_ptr<StatModifier>& modifier)
{
    // Pointers are compared, so the caller must keep the one it added. One entry goes per call,
    // and an unknown modifier is ignored.
    if (const auto found = std::ranges::find(modifiers, modifier); found != modifiers.end())
        modifiers.erase(found);
}

int StatDataComponent::LevelFor(StatType stat) const
{
    return StatUtils::IsLevelBased(stat) ? MyActor()->Data().Get<LevelDataComponent>().CurrentLevel() : 0;
}

int StatDataComponent::StarRatingFor(StatType stat) const
{
    const auto* stars = StatUtils::IsLevelBased(stat) ? MyActor()->Data().TryGet<StarRatingDataComponent>() : nullptr;
    if (!stars)
        return 1;
    // A villain's stars count only in PvP.
    const auto arena = GameStateManager::ActiveArenaData();
    const ActorCategory category = MyActor()->Category();
    const bool starsCount =
        category == ActorCategory::Hero || (category == ActorCategory::Villain && arena && arena->IsPvpMatch());
    return starsCount ? stars->CurrentStarRating() : 1;
}

float StatDataComponent::BaseValue(StatType stat, int level, int starRating) const
{
    const StatCurves* curves = Xml().statGrowthData.Find(stat);
    if (!curves)
        throw KeyNotFoundError(fmt::format("The actor '{}' has no {}", MyActor()->Tag(), EnumName(stat)));
    if (!StatUtils::IsLevelBased(stat))
        return curves->front().GetValue(0);
    // Levels count from 0 but curves from 1, so level 0 is evaluated at 1. A rating outside 1 to 5
    // makes at() throw, 0 included, since the cast turns -1 into a huge index.
    return curves->at(static_cast<size_t>(starRating - 1)).GetValue(static_cast<float>(level + 1));
}

float StatDataComponent::CompoundModifiers(StatType stat, float base) const
{
    float additive = 0;
    float multiplier = 0;
    float compounded = 1;
    for (const auto& modifier : modifiers)
    {
        if (modifier->applicableStat != stat)
            continue;
        additive += modifier->GetAdditive();
        multiplier += modifier->GetMultiplier();
        compounded *= modifier->GetCompoundedMultiplier();
    }
    // Base 100, multipliers 0.1 and 0.2, compounded 1.5 and 2, additive 5: 30 + (5 + 300) = 335.
    // Without modifiers, the starting values leave the base as it is.
    return base * multiplier + (additive + compounded * base);
}

} // namespace glimmets
