// The tuning that all abilities of a kind share. An ability derives its own set from one of these, and
// REGISTER_ABILITY ties that set to its data component and behaviour.
#pragma once

#include "game/abilities/model/AbilityStatData.h"
#include "game/abilities/model/AbilityUsage.h"
#include "game/abilities/model/GlamourShotData.h"
#include "game/actors/combat/Damage.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class AbilityAttributeSet : public IAttributeSet
{
public:
    using TypeGetter = const TypeInfo& (*)();
    static bool Bind(const std::type_info& set, TypeGetter dataComponent, TypeGetter behaviour);

    const TypeInfo& AssociatedDataComponentType() const override;
    const TypeInfo& AbilityClassType() const;
    // The key under which the ability's level is saved.
    const std::string& AbilityClassName() const { return AbilityClassType().Name(); }

    EAbilityUsageType UsageType() const;
    // These two throw when the ability is aimed the other way.
    const AbilityLaunchData& LaunchData() const { return Require(launchData, "launch data"); }
    const AbilityTargetingData& TargetingData() const { return Require(targetingData, "targeting data"); }
    virtual std::optional<ShotCalculatorType> ShotCalculator() const { return std::nullopt; }

    std::optional<AbilityLaunchData> launchData;
    std::optional<AbilityTargetingData> targetingData;

protected:
    void Map(const XmlFields& xml) override;
};

// What an actor does on its ordinary turn.
class DefaultAbilityAttributeSet : public AbilityAttributeSet
{
public:
    BasicStat damageData;
    Damage::Type damageType{};

protected:
    void Map(const XmlFields& xml) override;
};

// An ability that is unlocked by evolution and can be upgraded.
class LeveledAbilityAttributeSet : public AbilityAttributeSet
{
public:
    std::string NameKey() const { return id + "_NAME"; }
    std::string DescriptionKey() const { return id + "_DESCRIPTION"; }
    std::string UpgradeDescriptionKey() const { return id + "_UPGRADE_DESCRIPTION"; }

    std::string id;
    int evoRequirement = 0;
    std::string iconPath;

protected:
    void Map(const XmlFields& xml) override;
};

class PassiveAbilityAttributeSet : public LeveledAbilityAttributeSet
{
};

class LeaderAbilityAttributeSet : public LeveledAbilityAttributeSet
{
};

// Used at will, and then recharging. It always has targeting data.
class TriggeredAbilityAttributeSet : public LeveledAbilityAttributeSet
{
public:
    std::string GlamourTopLineKey() const { return id + "_GLAMOUR_TOPLINE"; }
    std::string GlamourBottomLineKey() const { return id + "_GLAMOUR_BOTTOMLINE"; }
    std::optional<ShotCalculatorType> ShotCalculator() const override;

    int cooldown = 0;
    std::optional<GlamourShotData> glamShotData;

protected:
    void Map(const XmlFields& xml) override;
};

// Registers NameAttributeSet, NameDataComponent and NameAbility as one ability.
#define REGISTER_ABILITY(Name)                                                                                         \
    REGISTER_TYPE(Name##AttributeSet);                                                                                 \
    REGISTER_TYPE(Name##DataComponent);                                                                                \
    REGISTER_TYPE(Name##Ability);                                                                                      \
    [[maybe_unused]] static const bool bound##Name =                                                                   \
        AbilityAttributeSet::Bind(typeid(Name##AttributeSet), TypeOf<Name##DataComponent>, TypeOf<Name##Ability>)

} // namespace glimmets
