// The effects that stay on an actor: one instance per template, kept until the last who asked for it lets go.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/actors/core/ReferenceCounter.h"
#include "game/fx/effects/VFXDataGroup.h"

namespace glimmets
{

using ConfigureVFXDelegate = Delegate<void(PrefabCacheInstance&)>;

class PersistentVFXDataComponent : public DataComponent
{
public:
    // The callback places the instance, at every add.
    void AddVFX(const VFXData& vfxData, const ConfigureVFXDelegate& configureVfx);
    void RemoveVFX(const VFXData& vfxData);
    void SetVisible(bool show);

private:
    struct VfxInstanceData
    {
        Handle<PrefabCacheInstance> instance;
        ReferenceCounter counter;
    };

    void OnInitialize() override { visible = true; }
    void OnShutdown() override;

    std::map<std::string, VfxInstanceData> vfxInstances;
    bool visible = true;
};

} // namespace glimmets
