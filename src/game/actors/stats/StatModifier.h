// What abilities, status effects, gear and evolution put on a stat. With all of a stat's modifiers, its value is
// base × (sum of multipliers + product of compounded multipliers) + sum of additives. They are removed by identity.
#pragma once

#include "game/actors/stats/StatType.h"
#include "game/data/actors/XmlFields.h"

namespace glimmets
{

// StatDataComponent reads the three getters of each modifier whose applicableStat matches. A
// subclass overrides those it affects and inherits neutral values for the rest.
class StatModifier
{
public:
    explicit StatModifier(StatType applicableStat = {}) : applicableStat(applicableStat) {}
    virtual ~StatModifier() = default;

    // Of the registered class that the element's "type" names.
    static std::shared_ptr<StatModifier> BuildModifier(const XmlNode& modifierNode);
    void FromXml(const XmlNode& modifierNode);
    void ToXml(const XmlNode& modifierNode);

    // What is summed starts at 0 and what is multiplied at 1, so a plain StatModifier leaves a
    // stat unchanged.
    virtual float GetMultiplier() const { return 0; }
    virtual float GetCompoundedMultiplier() const { return 1; }
    virtual float GetAdditive() const { return 0; }

    StatType applicableStat;

protected:
    // Runs for reading and for writing, so one list of fields serves both.
    virtual void Map(const XmlFields& /*xml*/) {}
};

using StatModifiers = std::vector<std::shared_ptr<StatModifier>>;

// Adds a flat amount, which the multipliers in CompoundModifiers do not scale.
class ModStatAdditive : public StatModifier
{
public:
    explicit ModStatAdditive(StatType stat = {}, float additive = 0) : StatModifier(stat), additive(additive) {}
    float GetAdditive() const override { return additive; }

    float additive;

private:
    // Required, unlike in ModStatGeneric: without its number this modifier would have nothing to
    // add.
    void Map(const XmlFields& xml) override { xml.Required("additive", additive); }
};

// Adds a share of the base: 0.2 on a base of 100 adds 20, and two such modifiers add 40.
class ModStatMultiplier : public StatModifier
{
public:
    explicit ModStatMultiplier(StatType stat = {}, float addedMultiplier = 0)
        : StatModifier(stat), addedMultiplier(addedMultiplier)
    {
    }
    float GetMultiplier() const override { return addedMultiplier; }

    float addedMultiplier;

private:
    void Map(const XmlFields& xml) override { xml.Required("multiplier", addedMultiplier); }
};

// These factors multiply one another: two of 1.5 on a base of 100 give 225, not 200.
class ModStatCompoundedMultiplier : public StatModifier
{
public:
    explicit ModStatCompoundedMultiplier(StatType stat = {}, float compoundedMultiplier = 1)
        : StatModifier(stat), compoundedMultiplier(compoundedMultiplier)
    {
    }
    float GetCompoundedMultiplier() const override { return compoundedMultiplier; }

    float compoundedMultiplier;

private:
    void Map(const XmlFields& xml) override { xml.Required("compoundedMultiplier", compoundedMultiplier); }
};

// Can carry all three kinds of change at once. The inherited constructor sets just the stat, so
// the numbers stay neutral until Map or the owner sets them.
class ModStatGeneric : public StatModifier
{
public:
    using StatModifier::StatModifier;
    float GetMultiplier() const override { return addedMultiplier; }
    float GetCompoundedMultiplier() const override { return compoundedMultiplier; }
    float GetAdditive() const override { return additive; }

    float addedMultiplier = 0;
    float compoundedMultiplier = 1;
    float additive = 0;

private:
    void Map(const XmlFields& xml) override;
};

} // namespace glimmets
