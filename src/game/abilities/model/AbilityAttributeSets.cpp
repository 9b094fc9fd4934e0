/*
 * Maps the tuning that abilities have in common and links each concrete set to its data component
 * and behaviour. Bind fills a registry while statics are initialised, and the type getters later
 * look a set up there by its dynamic type. Each Map calls its base first, so derived checks can
 * rely on what the base has read. Shared fields sit in a nested element, a set's own fields in the
 * outer one.
 */
#include "game/abilities/model/AbilityAttributeSets.h"

namespace glimmets
{

namespace
{

constexpr std::string_view commonElement = "AbilityAttributeSet";

struct Binding
{
    // Kept as functions and called only on lookup, so binding doesn't depend on the type
    // information being ready yet.
    AbilityAttributeSet::TypeGetter dataComponent;
    AbilityAttributeSet::TypeGetter behaviour;
};

std::map<std::type_index, Binding>& Bindings()
{
    // Created on first call, so Bind works from any source file's static initialiser, in whatever
    // order those run.
    static std::map<std::type_index, Binding> bindings;
    return bindings;
}

const Binding& BindingOf(const AbilityAttributeSet& set)
{
    const auto found = Bindings().find(typeid(set));
    if (found == Bindings().end())
        throw TypeLoadError(ReadableName(typeid(set)) + " belongs to no registered ability");
    return found->second;
}

} // namespace

bool AbilityAttributeSet::Bind(const std::type_info& set, TypeGetter dataComponent, TypeGetter behaviour)
{
    // The first binding of a set wins; a repeat changes nothing and returns false.
    return Bindings().emplace(set, Binding{dataComponent, behaviour}).second;
}

const TypeInfo& AbilityAttributeSet::AssociatedDataComponentType() const
{
    return BindingOf(*this).dataComponent();
}

const TypeInfo& AbilityAttributeSet::AbilityClassType() const
{
    return BindingOf(*this).behaviour();
}

EAbilityUsageType AbilityAttributeSet::UsageType() const
{
    if (launchData)
        return EAbilityUsageType::Launch;
    return targetingData ? EAbilityUsageType::SelectTarget : EAbilityUsageType::None;
}

void AbilityAttributeSet::Map(const XmlFields& xml)
{
    const XmlFields common = xml.Element(commonElement);
    common.Child("AbilityLaunchData", launchData);
    // Launch data takes precedence: if an element holds both, the targeting data is not read.
    if (!launchData)
        common.Child("AbilityTargetingData", targetingData);
}

void DefaultAbilityAttributeSet::Map(const XmlFields& xml)
{
    AbilityAttributeSet::Map(xml);
    xml.Required("damageType", damageType);
    xml.Child("Damage", damageData);
}

void LeveledAbilityAttributeSet::Map(const XmlFields& xml)
{
    AbilityAttributeSet::Map(xml);
    const XmlFields common = xml.Element(commonElement);
    common.Optional("id", id);
    // A requirement of 0 or below holds for every hero, so it is not written back.
    if (common.IsReading() || evoRequirement > 0)
        common.Optional("evoRequirement", evoRequirement);
    common.Optional("iconPath", iconPath);
}

void TriggeredAbilityAttributeSet::Map(const XmlFields& xml)
{
    LeveledAbilityAttributeSet::Map(xml);
    const XmlFields common = xml.Element(commonElement);
    common.Required("cooldown", cooldown);
    common.Child("GlamourShot", glamShotData);
    // This also rejects a triggered ability that has launch data, since the base then skips the
    // targeting data.
    if (!targetingData)
        throw FormatError(xml.Node().Location() + " has no AbilityTargetingData");
}

std::optional<ShotCalculatorType> TriggeredAbilityAttributeSet::ShotCalculator() const
{
    if (TargetingData().targetType == AbilityTargetingData::TargetTypes::AOE)
        return ShotCalculatorType::JumperDirect;
    return std::nullopt;
}

} // namespace glimmets
