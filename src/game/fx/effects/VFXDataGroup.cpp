/*
 * Reads effect entries from XML and connects them to the prefab cache. Preparing a group queues
 * one background task for each entry, and the task asks the cache for that entry's instances.
 * Playing does not wait for this: an instance is requested by the same path whether or not its
 * task has run.
 */
#include "game/fx/effects/VFXDataGroup.h"

#include "game/assets/pool/PrefabCacheManager.h"
#include "game/foundation/BackgroundTaskManager.h"

namespace glimmets
{

namespace
{

// Holds its own copy of the entry, so the group may be gone by the time the task runs.
class CacheVFXTask : public BackgroundTaskManager::Task
{
public:
    explicit CacheVFXTask(VFXData vfxData) : Task(EPriority::Normal), vfxData(std::move(vfxData)) {}

    bool Update() override
    {
        Guarded([this] { vfxData.PrepareCache(); });
        return true;
    }

private:
    VFXData vfxData;
};

} // namespace

void VFXData::Map(const XmlFields& xml)
{
    xml.Required("effectPrefabPath", effectPrefabPath);
    xml.Optional("numToCache", numToCache);
    xml.Optional("isPersistent", isPersistent);
}

void VFXData::PrepareCache() const
{
    // With the default of 0, nothing is made in advance, though the group still queues a task.
    if (numToCache > 0)
        PrefabCacheManager::Instance().CreateCachedInstances(effectPrefabPath, numToCache);
}

Handle<PrefabCacheInstance> VFXData::GetInstanceFromCache() const
{
    return PrefabCacheManager::Instance().GetInstance(effectPrefabPath);
}

void VFXDataGroup::Map(const XmlFields& xml)
{
    xml.Required("tag", tag);
    xml.Optional("delayBeforeStart", delayBeforeStart);
    xml.Children("VFX", vfxDatas);
}

void VFXDataGroup::PrepareCache() const
{
    for (const VFXData& vfxData : vfxDatas)
        BackgroundTaskManager::Instance().EnqueueTask(std::make_shared<CacheVFXTask>(vfxData));
}

} // namespace glimmets
