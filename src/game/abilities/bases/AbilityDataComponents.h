// What one actor knows of one of its abilities: its tuning, level, descriptions, cooldown and chosen targets.
// Other code holds the I-classes; an ability derives from one of the typed shells at the end.
#pragma once

#include "game/abilities/model/AbilityAttributeSets.h"
#include "game/actors/core/Actor.h"

namespace glimmets
{

class CombatCalculationModifierBase;
class LevelDataComponent;
class StatDataComponent;

class IAbilityDataComponent : public DataComponent, public IXmlDataComponent
{
public:
    const AbilityAttributeSet& AbilityXml() const { return Require(xml, "attribute set"); }
    StatDataComponent& StatData() const;
    StatPackage BuildAbilityStatPackage(const BasicStat& data) const;

    void AssignAttributeSet(const std::shared_ptr<IAttributeSet>& set) override;

protected:
    // Takes what the ability cannot do without, so that an actor that lacks it fails as it is built.
    void OnLoad() override;

    template <class Set>
    const Set& XmlAs() const
    {
        return static_cast<const Set&>(AbilityXml());
    }

private:
    std::shared_ptr<AbilityAttributeSet> xml;
    Handle<StatDataComponent> statData;
};

class IDefaultAbilityDataComponent : public IAbilityDataComponent
{
public:
    using Modifier = std::shared_ptr<CombatCalculationModifierBase>;
    using DamageModifierProvider = Delegate<Modifier()>;

    const DefaultAbilityAttributeSet& AbilityXml() const { return XmlAs<DefaultAbilityAttributeSet>(); }
    StatPackage DamageAbilityStat() const { return BuildAbilityStatPackage(AbilityXml().damageData); }

    // Lets another ability have a say in this one's main hits, until the actor is discarded.
    void AddExternalDamageModifierProvider(DamageModifierProvider provider);
    void RemoveExternalDamageModifierProvider(const DamageModifierProvider& provider);
    std::vector<Modifier> CollectExternalDamageModifiers() const;

protected:
    void OnShutdown() override { externalDamageModifierProviders.clear(); }

private:
    std::vector<DamageModifierProvider> externalDamageModifierProviders;
};

class ILeveledAbilityDataComponent : public IAbilityDataComponent
{
public:
    using Texts = std::vector<std::string>;
    static constexpr int PercentDigitsToShow = 2;

    const LeveledAbilityAttributeSet& AbilityXml() const { return XmlAs<LeveledAbilityAttributeSet>(); }
    bool MeetsEvoRequirements() const;
    // A hero's is saved per ability; anyone else's is the actor's own level.
    int AbilityLevel() const;

    using IAbilityDataComponent::BuildAbilityStatPackage;
    StatPackage BuildAbilityStatPackage(const LeveledStat& data) const;

    std::string AbilityDisplayName() const;
    // The text as it stands, unless the ability gives values to fill in. One that has none of its own but wants the
    // text filled in (with a triggered ability's cooldown) overrides this.
    virtual std::string GetAbilityDescription() const;
    std::string GetAbilityUpgradeDescription(int targetLevel) const;

    // A fraction times 100 (the text carries the percent sign), or anything else as a whole number.
    static std::string AbilityValueToDisplayString(float value, bool isPercentage, int decimals = PercentDigitsToShow);

protected:
    // Without ability levels, the actor's own level is the ability's.
    void OnLoad() override;

    // What fills the placeholders of the two texts, in order.
    virtual Texts DescriptionValues() const { return {}; }
    virtual Texts UpgradeValues(int /*targetLevel*/) const { return {}; }
    virtual std::string BuildAbilityDescription(Texts texts) const;

    float DataValue(const LeveledStat& data) const;
    float DataDelta(int targetLevel, const LeveledStat& data) const;
    std::string Percent(const LeveledStat& data, int digits = PercentDigitsToShow) const;
    std::string Whole(const LeveledStat& data) const;
    // What an upgrade to that level adds.
    std::string PercentGain(int targetLevel, const LeveledStat& data, int digits = PercentDigitsToShow) const;
    std::string WholeGain(int targetLevel, const LeveledStat& data) const;

private:
    Handle<LevelDataComponent> levelData;
};

class ITriggeredAbilityDataComponent : public ILeveledAbilityDataComponent
{
public:
    Event<> OnCooldownDecrement;
    Event<> OnCooldownIncrement;

    const TriggeredAbilityAttributeSet& AbilityXml() const { return XmlAs<TriggeredAbilityAttributeSet>(); }

    int RemainingCooldown() const { return remainingCooldown; }
    bool AbilityIsReady() const { return remainingCooldown == 0; }
    // Counts for the next spawn only; a negative number means the full cooldown.
    void OverrideInitialCooldown(int turns) { initialCooldown = turns; }
    void DecrementCooldown();
    void IncrementCooldown();
    void ClearCooldown() { remainingCooldown = 0; }
    void OnAbilityActivate() { remainingCooldown = AbilityXml().cooldown; }

    const ActorList& SelectedTargets() const { return selectedTargets; }
    const std::optional<Vector3>& TargetPosition() const { return targetPosition; }
    void SetTargetingData(std::optional<Vector3> position, ActorList targets);
    // How many targets may be chosen: none for an ability that is launched, or not aimed at all.
    int GetPotentialTargetCount() const;

protected:
    void OnInitialize() override;
    void OnShutdown() override;
    // The cooldown is always the last value.
    std::string BuildAbilityDescription(Texts texts) const override;

private:
    int remainingCooldown = 0;
    int initialCooldown = -1;
    ActorList selectedTargets;
    std::optional<Vector3> targetPosition;
};

template <class Base, class Set>
class AbilityDataComponent : public Base
{
public:
    const Set& Xml() const { return this->template XmlAs<Set>(); }
};

template <std::derived_from<DefaultAbilityAttributeSet> Set>
using DefaultAbilityDataComponent = AbilityDataComponent<IDefaultAbilityDataComponent, Set>;
template <std::derived_from<PassiveAbilityAttributeSet> Set>
using PassiveAbilityDataComponent = AbilityDataComponent<ILeveledAbilityDataComponent, Set>;
template <std::derived_from<LeaderAbilityAttributeSet> Set>
using LeaderAbilityDataComponent = AbilityDataComponent<ILeveledAbilityDataComponent, Set>;
template <std::derived_from<TriggeredAbilityAttributeSet> Set>
using TriggeredAbilityDataComponent = AbilityDataComponent<ITriggeredAbilityDataComponent, Set>;

} // namespace glimmets
