/*
 * Holds what an ability knows about itself: its attributes, stats, level, cooldown, chosen targets
 * and the texts that describe it. Loading caches the actor's stat data, and for leveled abilities
 * the level data where it is needed; values and descriptions are then computed from the
 * attributes, the stats and the current level. Triggered abilities add a cooldown that starts on
 * initialization and moves one step at a time. The override points let a kind of ability extend
 * the text or the loading of the kind below it.
 */
#include "game/abilities/bases/AbilityDataComponents.h"

#include "game/abilities/slots/AbilityLevelDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

namespace
{

std::string FormatText(const std::string& key, const std::vector<std::string>& texts)
{
    // The order of the texts is the order of the arguments in the localized pattern, so reordering
    // them changes what the player reads.
    const std::vector<FormatArgument> arguments(texts.begin(), texts.end());
    return FormatList(LocalizeUtils::Locale(), LocalizeUtils::GetUpperString(key), arguments);
}

} // namespace

void IAbilityDataComponent::AssignAttributeSet(const std::shared_ptr<IAttributeSet>& set)
{
    auto abilitySet = std::dynamic_pointer_cast<AbilityAttributeSet>(set);
    // The type must match exactly: a set made for a base class of this component is refused, and
    // so is a null set. The attributes are replaced only after the check has passed.
    if (!abilitySet || abilitySet->AssociatedDataComponentType().Id() != typeid(*this))
        throw InvalidCastError(ReadableName(typeid(*this)) + " was given the attribute set of something else");
    xml = std::move(abilitySet);
}

void IAbilityDataComponent::OnLoad()
{
    // Has to run before a stat package is built or a value is read, since StatData dereferences
    // this handle.
    statData = MyActor()->Data().Get<StatDataComponent>();
}

StatDataComponent& IAbilityDataComponent::StatData() const
{
    return *statData;
}

StatPackage IAbilityDataComponent::BuildAbilityStatPackage(const BasicStat& data) const
{
    return std::make_shared<AbilityStatPackage>(data, StatData());
}

void IDefaultAbilityDataComponent::AddExternalDamageModifierProvider(DamageModifierProvider provider)
{
    externalDamageModifierProviders.push_back(std::move(provider));
}

void IDefaultAbilityDataComponent::RemoveExternalDamageModifierProvider(const DamageModifierProvider& provider)
{
    // Removes all providers that compare equal, so one that was added twice is gone after one
    // call.
    std::erase(externalDamageModifierProviders, provider);
}

std::vector<IDefaultAbilityDataComponent::Modifier> IDefaultAbilityDataComponent::CollectExternalDamageModifiers() const
{
    std::vector<Modifier> modifiers;
    // Providers are asked afresh on each call. One that answers null has nothing to add at the
    // moment and is skipped, but stays registered.
    for (const DamageModifierProvider& provider : externalDamageModifierProviders)
        if (Modifier modifier = provider())
            modifiers.push_back(std::move(modifier));
    return modifiers;
}

bool ILeveledAbilityDataComponent::MeetsEvoRequirements() const
{
    const auto* evoLevelData = MyActor()->Data().TryGet<EvoLevelDataComponent>();
    // An actor without evolution data passes. Otherwise the requirement itself is enough: with a
    // requirement of 2, level 2 passes and level 1 does not.
    return !evoLevelData || evoLevelData->EvoLevel() >= AbilityXml().evoRequirement;
}

void ILeveledAbilityDataComponent::OnLoad()
{
    IAbilityDataComponent::OnLoad();
    // The actor's own level is the fallback, so it is fetched only when there are no separate
    // ability levels.
    if (!MyActor()->Data().Contains<AbilityLevelDataComponent>())
        levelData = MyActor()->Data().Get<LevelDataComponent>();
}

int ILeveledAbilityDataComponent::AbilityLevel() const
{
    // A level kept for this ability, found by its class name, goes before the level of the actor
    // as a whole.
    if (const auto* abilityLevelData = MyActor()->Data().TryGet<AbilityLevelDataComponent>())
        return abilityLevelData->GetAbilityLevel(AbilityXml().AbilityClassName());
    return Require(levelData, "level data").CurrentLevel();
}

StatPackage ILeveledAbilityDataComponent::BuildAbilityStatPackage(const LeveledStat& data) const
{
    // The level is read once, here, and handed over as a number.
    return std::make_shared<LeveledAbilityStatPackage>(data, StatData(), AbilityLevel());
}

std::string ILeveledAbilityDataComponent::AbilityDisplayName() const
{
    // An ability without an id has no name to look up and gets an empty text.
    return AbilityXml().id.empty() ? "" : LocalizeUtils::GetString(AbilityXml().NameKey());
}

std::string ILeveledAbilityDataComponent::GetAbilityDescription() const
{
    Texts texts = DescriptionValues();
    // Without values the text is used as it stands, and BuildAbilityDescription, with what an
    // override adds there, is not called.
    if (texts.empty())
        return LocalizeUtils::GetString(AbilityXml().DescriptionKey());
    return BuildAbilityDescription(std::move(texts));
}

std::string ILeveledAbilityDataComponent::BuildAbilityDescription(Texts texts) const
{
    return FormatText(AbilityXml().DescriptionKey(), texts);
}

std::string ILeveledAbilityDataComponent::GetAbilityUpgradeDescription(int targetLevel) const
{
    return FormatText(AbilityXml().UpgradeDescriptionKey(), UpgradeValues(targetLevel));
}

std::string ILeveledAbilityDataComponent::AbilityValueToDisplayString(float value, bool isPercentage, int decimals)
{
    // Percentages are stored as fractions: 0.125 with one decimal becomes 12.5, formatted with N1.
    // Nothing here adds a percent sign. Other values are shown with N0, whatever decimals says.
    if (isPercentage)
        return ToText(value * 100, fmt::format("N{}", decimals), LocalizeUtils::Locale());
    return ToText(value, "N0", LocalizeUtils::Locale());
}

float ILeveledAbilityDataComponent::DataValue(const LeveledStat& data) const
{
    return Require(data, "ability value").GetValue(StatData(), AbilityLevel());
}

float ILeveledAbilityDataComponent::DataDelta(int targetLevel, const LeveledStat& data) const
{
    // The target level goes before the current one; swapping the two would ask for the change in
    // the other direction.
    return Require(data, "ability value").GetDelta(StatData(), targetLevel, AbilityLevel());
}

std::string ILeveledAbilityDataComponent::Percent(const LeveledStat& data, int digits) const
{
    return AbilityValueToDisplayString(DataValue(data), true, digits);
}

std::string ILeveledAbilityDataComponent::Whole(const LeveledStat& data) const
{
    return AbilityValueToDisplayString(DataValue(data), false);
}

std::string ILeveledAbilityDataComponent::PercentGain(int targetLevel, const LeveledStat& data, int digits) const
{
    return AbilityValueToDisplayString(DataDelta(targetLevel, data), true, digits);
}

std::string ILeveledAbilityDataComponent::WholeGain(int targetLevel, const LeveledStat& data) const
{
    return AbilityValueToDisplayString(DataDelta(targetLevel, data), false);
}

void ITriggeredAbilityDataComponent::OnInitialize()
{
    // A negative initial cooldown means that none was set. With a cooldown of 4, an initial value
    // of -1 starts at 4, while 0 is a real value and starts at 0.
    remainingCooldown = initialCooldown >= 0 ? initialCooldown : AbilityXml().cooldown;
}

void ITriggeredAbilityDataComponent::OnShutdown()
{
    // Back to unset, so that the next initialization uses the normal cooldown unless a new start
    // value is given. The targets are dropped as well, so none carry over.
    initialCooldown = -1;
    SetTargetingData(std::nullopt, {});
}

void ITriggeredAbilityDataComponent::DecrementCooldown()
{
    // A ready ability returns before the hook, so OnCooldownDecrement runs only after a real step.
    if (AbilityIsReady())
        return;
    --remainingCooldown;
    OnCooldownDecrement();
}

void ITriggeredAbilityDataComponent::IncrementCooldown()
{
    // The full cooldown is the ceiling: with a cooldown of 3, a second call at 2 changes nothing
    // and skips the hook.
    if (remainingCooldown == AbilityXml().cooldown)
        return;
    ++remainingCooldown;
    OnCooldownIncrement();
}

void ITriggeredAbilityDataComponent::SetTargetingData(std::optional<Vector3> position, ActorList targets)
{
    targetPosition = position;
    selectedTargets = std::move(targets);
}

int ITriggeredAbilityDataComponent::GetPotentialTargetCount() const
{
    // Only abilities that select targets have a count; for the others the targeting data is not
    // read at all.
    if (AbilityXml().UsageType() != EAbilityUsageType::SelectTarget)
        return 0;
    return AbilityXml().TargetingData().maxTargets;
}

std::string ITriggeredAbilityDataComponent::BuildAbilityDescription(Texts texts) const
{
    // The cooldown goes last, so the ability's own values keep their places in the pattern: after
    // two values it is the third argument.
    texts.push_back(std::to_string(AbilityXml().cooldown));
    return ILeveledAbilityDataComponent::BuildAbilityDescription(std::move(texts));
}

} // namespace glimmets
