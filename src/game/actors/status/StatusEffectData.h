// The tuning that all status effects share, and each kind's icon and visual effect.
#pragma once

#include "game/actors/stats/StatPackage.h"
#include "game/data/XmlDatabaseItems.h"
#include "game/fx/effects/VFXTags.h"

namespace glimmets
{

class GlobalStatusEffectData : public FixedXmlDatabaseItem
{
public:
    std::shared_ptr<ValuePackage> frozenPercentDamageAbilityStat;
    std::shared_ptr<ValuePackage> scorchedInfectionAccuracyStat;

private:
    void LoadFromXML(const XmlNode& node) override;
};

// A kind that is not listed has neither.
class StatusEffectVisualsDatabaseItem : public FixedXmlDatabaseItem
{
public:
    std::string GetStatusEffectIcon(std::type_index kind) const;
    std::optional<VFXTagGlobal> GetStatusEffectVFXTag(std::type_index kind) const;
    bool StatusEffectHasVFX(std::type_index kind) const { return GetStatusEffectVFXTag(kind).has_value(); }

private:
    struct StatusEffectVisualData
    {
        std::string iconSpriteName;
        std::optional<VFXTagGlobal> vfxTag;
    };

    void LoadFromXML(const XmlNode& node) override;

    OrderedMap<std::type_index, StatusEffectVisualData> visuals;
};

} // namespace glimmets
