#pragma once

#include "game/foundation/collections/SerializableDictionary.h"

namespace glimmets
{

enum class EDevStatus
{
    INACTIVE,
    /// Offered only in internal builds.
    DEV_ACTIVE,
    ACTIVE
};
ENUM_NAMES(EDevStatus, INACTIVE, DEV_ACTIVE, ACTIVE)

/// Which heroes the collection offers. Reached with `EngineDatabaseItem<HeroDevStatusData>::GetData()`.
class HeroDevStatusData : public Asset
{
public:
    static void Describe(Type<HeroDevStatusData>& type);

    /// Throws for a hero that is not listed.
    EDevStatus GetDevStatusForHero(const std::string& heroTag) const { return devStatusMap.at(heroTag); }

    class DevStatusMap : public SerializableDictionary<std::string, EDevStatus>
    {
    public:
        using SerializableDictionary::SerializableDictionary;
        DevStatusMap() = default;
    };

private:
    DevStatusMap devStatusMap;
};

} // namespace glimmets

SERIALIZABLE_DICTIONARY_CODEC(glimmets::HeroDevStatusData::DevStatusMap);
