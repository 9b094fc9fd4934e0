/*
 * Compares a hero's stats now with their values after one more star or evolution, and puts the
 * gains on screen. GetForStarUp and GetForEvo build a list of the changed stats;
 * StatsUpgradePreviewer::Show turns each item into a row of text, with ModifierString writing the
 * percentage. StatCountUpAnimator does not use the list: it gets two numbers through SetValues and
 * runs a label from one to the other once it is enabled.
 */
#include "game/heroes/detail/stats/StatIncrease.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/core/Actor.h"
#include "game/actors/core/DataCollection.h"
#include "game/actors/stats/EvoStatModifiersDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/stats/StatType.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"

namespace glimmets
{

REGISTER_TYPE(StatsUpgradePreviewer, Component);
REGISTER_TYPE(StatCountUpAnimator, Component);

StatIncrease::List StatIncrease::GetForStarUp(Actor& dataOnlyActor)
{
    using enum StatType;
    // The prediction keeps the recorded level and raises the star rating by one, so the gain is
    // that of the star alone.
    const auto record = GlimmetManager::Instance().GetGlimmetLevelData(dataOnlyActor.Tag());
    const auto& stats = dataOnlyActor.Data().Get<StatDataComponent>();
    List increases;
    for (const StatType stat : {StatHP, StatPhysicalDamage, StatDefense, StatEffectPower, StatEffectDefense})
        AddIfValidIncrease(increases, {LocalizeUtils::GetString(EnumName(stat)), stats.GetStatValue(stat),
                                       stats.PredictStatValue(stat, record->Level(), record->StarRating() + 1),
                                       IncreaseType::Relative});
    return increases;
}

StatIncrease::List StatIncrease::GetForEvo(Actor& dataOnlyActor)
{
    using enum StatType;
    DataCollection& data = dataOnlyActor.Data();
    // Brings the actor's evolution level in line with the player's record before the next
    // evolution is predicted. The caller's actor is changed by this.
    data.Get<EvoLevelDataComponent>().AssignEvoLevel(
        GlimmetManager::Instance().GetGlimmetLevelData(dataOnlyActor.Tag()));
    List increases;
    for (const StatType stat : {StatCritChance, StatCritMultiplier, StatEffectAccuracy, StatResistance})
        AddIfValidIncrease(increases,
                           {LocalizeUtils::GetString(EnumName(stat)), data.Get<StatDataComponent>().GetStatValue(stat),
                            data.Get<EvoStatModifiersDataComponent>().PredictPercentageStatForNextEvo(stat),
                            IncreaseType::Absolute});
    return increases;
}

void StatIncrease::AddIfValidIncrease(List& list, StatIncrease increase)
{
    // An unchanged stat stays out, so the list can end up empty; HeroEvoPanel then picks the
    // sequence without stats.
    if (increase.From != increase.To)
        list.push_back(std::move(increase));
}

std::string StatIncrease::ModifierString() const
{
    // Relative: 200 to 250 gives 250 / 200 - 1 = 0.25, shown as "+25%"; From must not be zero.
    // Absolute: 0.1 to 0.15 gives 0.05, shown as "+5%".
    const float gain = Type == IncreaseType::Absolute ? To - From : To / From - 1;
    return Format(LocalizeUtils::Locale(), "+{0:0.##}%", gain * 100);
}

void StatsUpgradePreviewer::BonusStatEntry::Describe(Type<BonusStatEntry>& type)
{
    type.Field("Group", &StatsUpgradePreviewer::BonusStatEntry::Group);
    type.Field("Name", &StatsUpgradePreviewer::BonusStatEntry::Name);
    type.Field("Value", &StatsUpgradePreviewer::BonusStatEntry::Value);
}

void StatsUpgradePreviewer::Describe(Type<StatsUpgradePreviewer>& type)
{
    type.Field("bonusStatsEntries", &StatsUpgradePreviewer::bonusStatsEntries);
}

void StatsUpgradePreviewer::Clear()
{
    for (const BonusStatEntry& entry : bonusStatsEntries)
        entry.Group->SetActive(false);
    nextIndex = 0;
}

void StatsUpgradePreviewer::Add(const StatIncrease& increase)
{
    if (increase.From == increase.To)
        return;
    // Rows are not created on demand: at() throws when there are more increases than entries. A
    // full star-up list needs five, a full evolution list four.
    const BonusStatEntry& entry = bonusStatsEntries.at(nextIndex++);
    entry.Group->SetActive(true);
    entry.Name->SetText(increase.Name);
    entry.Value->SetText(increase.ModifierString());
}

void StatsUpgradePreviewer::Show(const StatIncrease::List& increases)
{
    Clear();
    for (const StatIncrease& increase : increases)
        Add(increase);
}

void StatCountUpAnimator::Describe(Type<StatCountUpAnimator>& type)
{
    type.Field("animator", &StatCountUpAnimator::animator);
    type.Field("valueLabel", &StatCountUpAnimator::valueLabel);
}

// Call this before the component is enabled, because OnEnable starts CountUp, which works with
// these values. The start value is shown at once, so the label is already filled during the wait.
void StatCountUpAnimator::SetValues(float start, float end, std::string format, float waitSeconds, float countSeconds)
{
    from = start;
    to = end;
    mask = std::move(format);
    initialWaitDuration = waitSeconds;
    countingUpDuration = countSeconds;
    ShowValue(from);
}

// Nothing sets countingUpTimer back, so after a full count a later enable finds the loop already
// finished.
Routine StatCountUpAnimator::CountUp()
{
    if (initialWaitDuration > 0)
        co_await Seconds(initialWaitDuration);
    animator->SetBool(increasingParamName, true);
    // The condition also keeps the divisor above zero. From 100 to 150 over 0.5 seconds with
    // frames of 0.2, the timer goes 0.2, 0.4, 0.5 and the label 120, 140, 150; min() makes the
    // last step land on the end value.
    while (countingUpTimer < countingUpDuration)
    {
        countingUpTimer = std::min(countingUpTimer + Time::DeltaTime(), countingUpDuration);
        ShowValue(from + countingUpTimer / countingUpDuration * (to - from));
        co_await NextFrame();
    }
    animator->SetBool(increasingParamName, false);
}

void StatCountUpAnimator::ShowValue(float value) const
{
    valueLabel->SetText(Format(LocalizeUtils::Locale(), mask, value));
}

} // namespace glimmets
