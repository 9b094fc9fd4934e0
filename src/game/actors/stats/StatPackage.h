// Numbers that are produced on demand, and the recipe that turns one into a stat modifier.
#pragma once

#include "game/actors/stats/StatModifier.h"

namespace glimmets
{

class IStatPackage
{
public:
    virtual ~IStatPackage() = default;
    virtual float GetValue() const = 0;
};

using StatPackage = std::shared_ptr<const IStatPackage>;

// A number that never changes.
class ValuePackage : public IStatPackage
{
public:
    explicit ValuePackage(float baseValue = 0) : baseValue(baseValue) {}

    static StatPackage Of(float value) { return std::make_shared<ValuePackage>(value); }
    // What the source gives now, whatever it gives later.
    static StatPackage Freeze(const StatPackage& source) { return Of(Require(source, "stat package").GetValue()); }

    float GetValue() const override { return baseValue; }
    void Map(const XmlFields& xml) { xml.Required("baseValue", baseValue); }

private:
    float baseValue;
};

struct StatModifierPackage
{
    enum class Mode
    {
        Flat,
        AddedPercentage,
        MultipliedPercentage
    };
    enum class ModType
    {
        Positive,
        Negative
    };

    // From the package's value at this moment.
    std::shared_ptr<StatModifier> CreateModifier() const;

    StatType applicableStat{};
    StatPackage modifierAbilityStat;
    Mode modifierMode = Mode::Flat;
    ModType statusEffectModifierType = ModType::Positive;
};

} // namespace glimmets
