/*
 * Takes an effect from the prefab cache when its actor's data is initialized, and gives it back at
 * shutdown.
 */
#include "game/fx/effects/DroneVFXDataComponent.h"

#include "game/actors/core/Actor.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

REGISTER_TYPE(DroneVFXAttributeSet);
REGISTER_TYPE(DroneVFXDataComponent);

void DroneVFXDataComponent::OnInitialize()
{
    droneInstance = PrefabCacheManager::Instance().GetInstance(Xml().prefabPath, MyActor()->GetTransform());
}

void DroneVFXDataComponent::OnShutdown()
{
    // The handle is emptied first, so a second shutdown returns nothing twice.
    if (const auto drone = std::exchange(droneInstance, nullptr))
        drone->ReturnToCache();
}

} // namespace glimmets
