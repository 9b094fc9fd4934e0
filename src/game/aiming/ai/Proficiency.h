// What an ability is good for, and how much that helps with each concern.
#pragma once

#include "game/aiming/ai/Concern.h"
#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

class AISolutionDatabaseItem;

enum class ProficiencyType
{
    Damage,
    Healing,
    Shield,
    Buff,
    Debuff,
    Purify,
    Resurrect,
    SystemShock,
    Hijack,
    ShieldBreak,
    Reposition
};
ENUM_NAMES(ProficiencyType, Damage, Healing, Shield, Buff, Debuff, Purify, Resurrect, SystemShock, Hijack, ShieldBreak,
           Reposition)

class Proficiency
{
public:
    Proficiency(ProficiencyType tag, float weight) : tag(tag), weight(weight) {}
    explicit Proficiency(const XmlNode& node);
    virtual ~Proficiency() = default;

    void ToXml(const XmlNode& element) const;
    ProficiencyType Tag() const { return tag; }
    float Weight() const { return weight; }
    // The table's value, unless the kind has a rule of its own.
    virtual float GetEffectivenessForConcern(Actor& actor, const Concern& concern,
                                             const AISolutionDatabaseItem& solutionData) const;

private:
    ProficiencyType tag;
    float weight;
};

using Proficiencies = std::vector<std::shared_ptr<const Proficiency>>;

// Counts for less when the ability's level lags behind its owner's.
class DynamicProficiency : public Proficiency
{
public:
    DynamicProficiency(const Proficiency& baseProficiency, int heroLevel, int abilityLevel)
        : Proficiency(baseProficiency.Tag(), CalculateDynamicWeight(heroLevel, abilityLevel, baseProficiency.Weight()))
    {
    }

    static float CalculateDynamicWeight(int heroLevel, int abilityLevel, float baseWeight);
};

// Follows the elements.
class DamageProficiency : public DynamicProficiency
{
public:
    using DynamicProficiency::DynamicProficiency;
    float GetEffectivenessForConcern(Actor& actor, const Concern& concern,
                                     const AISolutionDatabaseItem& solutionData) const override;
};

// Wasted on the immune.
class DebuffProficiency : public DynamicProficiency
{
public:
    using DynamicProficiency::DynamicProficiency;
    float GetEffectivenessForConcern(Actor& actor, const Concern& concern,
                                     const AISolutionDatabaseItem& solutionData) const override;
};

// Wasted on those whose healing is reduced.
class HealingProficiency : public DynamicProficiency
{
public:
    using DynamicProficiency::DynamicProficiency;
    float GetEffectivenessForConcern(Actor& actor, const Concern& concern,
                                     const AISolutionDatabaseItem& solutionData) const override;
};

// The healthy seek vantage and the hurt seek cover. The factory does not use it.
class RepositionProficiency : public DynamicProficiency
{
public:
    using DynamicProficiency::DynamicProficiency;
    float GetEffectivenessForConcern(Actor& actor, const Concern& concern,
                                     const AISolutionDatabaseItem& solutionData) const override;
};

namespace ProficiencyFactory
{
std::shared_ptr<const Proficiency> BuildProficiency(const Proficiency& baseProficiency, int heroLevel,
                                                    int abilityLevel);
}

// The table of how effective each proficiency is against each concern.
class AISolutionDatabaseItem : public FixedXmlDatabaseItem
{
public:
    // 0 for a pair that is not listed. Throws for a concern type that the table lacks altogether.
    float GetProficiencyEffectivenessForConcern(ConcernType concernType, ProficiencyType proficiencyTag) const;

private:
    void LoadFromXML(const XmlNode& node) override;

    OrderedMap<ConcernType, OrderedMap<ProficiencyType, float>> concernToProficiencyData;
};

} // namespace glimmets
