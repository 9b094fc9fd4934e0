// One effect template, and the effects that are played together under one tag.
#pragma once

#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class PrefabCacheInstance;

struct VFXData
{
    void Map(const XmlFields& xml);
    void PrepareCache() const;
    // Active, at the scene's root.
    Handle<PrefabCacheInstance> GetInstanceFromCache() const;

    std::string effectPrefabPath;
    // Stays on its actor until it is removed.
    bool isPersistent = false;
    int numToCache = 0;
};

struct VFXDataGroup
{
    void Map(const XmlFields& xml);
    // In the background, an effect at a time.
    void PrepareCache() const;
    bool ContainsPersistentVFX() const { return std::ranges::count(vfxDatas, true, &VFXData::isPersistent) > 0; }
    bool ContainsNonPersistentVFX() const { return std::ranges::count(vfxDatas, false, &VFXData::isPersistent) > 0; }

    std::string tag;
    std::vector<VFXData> vfxDatas;
    // Whoever queues the group's action applies it.
    float delayBeforeStart = 0;
};

} // namespace glimmets
