/*
 * Shows five stats of an actor as numbers and supplies their tooltip texts. The collection assigns
 * a stat type to each widget, and every widget then reads its own value from the actor again on
 * each Update. Health differs only in how it draws: it shows current and maximum values and can
 * drive a bar. Titles and descriptions are looked up by keys built from the stat type's name.
 */
#include "game/battle/hud/inspector/GlimmetInspectorStats.h"

#include "engine/widgets/controls/ProgressBar.h"
#include "game/actors/combat/CombatCalculatorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

// The second argument names the direct base class, as in the class declarations.
REGISTER_TYPE(GlimmetInspectorStat, GlimmetInspectorTooltipProvider);
REGISTER_TYPE(GlimmetInspectorHealthStat, GlimmetInspectorStat);
REGISTER_TYPE(GlimmetInspectorStatCollection, Component);

void GlimmetInspectorStat::Describe(Type<GlimmetInspectorStat>& type)
{
    type.Field("statValueLabel", &GlimmetInspectorStat::statValueLabel);
}

// Draws at once, so the label does not show an old value until the next Update. The call is
// virtual, so a health stat draws its own form.
void GlimmetInspectorStat::Initialize(const Handle<Actor>& owner, StatType type, DisplayTooltipDelegate callback)
{
    actor = owner;
    statType = type;
    displayTooltipCallback = std::move(callback);
    Redraw();
}

void GlimmetInspectorStat::Update()
{
    // A discarded actor has lost its modifiers and its level, so its last values stay.
    if (actor && actor->GetObject().ActiveInHierarchy())
        Redraw();
}

void GlimmetInspectorStat::Redraw()
{
    const float value = actor->Data().Get<StatDataComponent>().GetStatValue(statType);
    // The cast cuts off the fraction instead of rounding, which is why the value passes through
    // WithoutRoundOff first. A result of 41.7 from there would be shown as 41.
    statValueLabel->SetText(std::to_string(static_cast<int>(StatUtils::WithoutRoundOff(value))));
}

// The enum name itself is the localization key, so renaming a StatType value also changes the key
// that is looked up.
std::string GlimmetInspectorStat::Title() const
{
    return LocalizeUtils::GetString(EnumName(statType));
}

// The key is the enum name followed by "_DESCRIPTION". The two defense stats also pass in the
// damage reduction worked out from the actor's current stats, so their text changes with buffs;
// the others have a fixed text.
std::string GlimmetInspectorStat::Content() const
{
    const std::string key = fmt::format("{0}_DESCRIPTION", EnumName(statType));
    const auto& stats = actor->Data().Get<StatDataComponent>();
    if (statType == StatType::StatDefense)
        return LocalizeUtils::GetString(key, CombatCalculatorUtils::GetPhysicalDamageReduction(stats));
    if (statType == StatType::StatEffectDefense)
        return LocalizeUtils::GetString(key, CombatCalculatorUtils::GetEffectDamageReduction(stats));
    return LocalizeUtils::GetString(key);
}

// Reads the health component instead of the stat that the base class would show. Both numbers are
// cut to whole ones in the same way as the other stats, and the localized string decides how they
// are combined.
void GlimmetInspectorHealthStat::Redraw()
{
    const auto& health = actor->Data().Get<HealthDataComponent>();
    const auto whole = [](float value) { return static_cast<int>(StatUtils::WithoutRoundOff(value)); };
    statValueLabel->SetText(
        LocalizeUtils::GetString(healthDisplayLocKey, whole(health.CurrentHealth()), whole(health.GetMaxHealth())));
    // The bar is optional, and is found even while its object is inactive.
    if (const auto bar = GetComponentInChildren<ProgressBar>(Inactive::Include))
        bar->SetValue(health.PercentRemaining());
}

void GlimmetInspectorStatCollection::Describe(Type<GlimmetInspectorStatCollection>& type)
{
    type.Field("attackStat", &GlimmetInspectorStatCollection::attackStat);
    type.Field("effectPowerStat", &GlimmetInspectorStatCollection::effectPowerStat);
    type.Field("defenseStat", &GlimmetInspectorStatCollection::defenseStat);
    type.Field("effectDefenseStat", &GlimmetInspectorStatCollection::effectDefenseStat);
    type.Field("healthStat", &GlimmetInspectorStatCollection::healthStat);
}

void GlimmetInspectorStatCollection::Initialize(const Handle<Actor>& actor, const DisplayTooltipDelegate& callback)
{
    attackStat->Initialize(actor, StatType::StatPhysicalDamage, callback);
    effectPowerStat->Initialize(actor, StatType::StatEffectPower, callback);
    defenseStat->Initialize(actor, StatType::StatDefense, callback);
    effectDefenseStat->Initialize(actor, StatType::StatEffectDefense, callback);
    // For health the type serves only the title and description, since its Redraw does not use it.
    healthStat->Initialize(actor, StatType::StatHP, callback);
}

} // namespace glimmets
