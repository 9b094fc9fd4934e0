// An effect that goes with its actor for the actor's whole life.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

// Declared ahead because the attribute set names the component as its template argument, while the
// component is built on the attribute set.
class DroneVFXDataComponent;
class PrefabCacheInstance;

class DroneVFXAttributeSet : public AttributeSet<DroneVFXDataComponent>
{
public:
    void CollectAssetDependencies(AssetIdSet& assets, const LoadActorContext&) const override
    {
        // The same path is used by OnInitialize to ask the cache for an instance, so the prefab is
        // listed among the actor's assets.
        assets.insert(prefabPath);
    }

    std::string prefabPath;

private:
    void Map(const XmlFields& xml) override { xml.Required("prefabPath", prefabPath); }
};

class DroneVFXDataComponent : public XmlDataComponent<DroneVFXAttributeSet>
{
    void OnInitialize() override;
    void OnShutdown() override;

    Handle<PrefabCacheInstance> droneInstance;
};

} // namespace glimmets
