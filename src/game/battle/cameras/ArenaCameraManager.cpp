/*
 * Requests the arena's cameras by type name, takes the requests back, and serves as parent for
 * certain cameras. The camera manager is given this object when it awakes; Contains tells which
 * types belong on the rig, and Attach hangs a camera there. The types requested and the types
 * attached are separate lists, so a new camera may need an entry in both.
 */
#include "game/battle/cameras/ArenaCameraManager.h"

namespace glimmets
{

REGISTER_TYPE(ArenaCameraManager, Component);

void ArenaCameraManager::Describe(Type<ArenaCameraManager>& type)
{
    type.Field("ArenaCamera", &ArenaCameraManager::arenaCamera);
    type.Field("ArenaCameraTarget", &ArenaCameraManager::arenaCameraTarget);
    type.Field("ArenaCameraTypes", &ArenaCameraManager::arenaCameraTypes);
    type.Field("ArenaCameraTargetTypes", &ArenaCameraManager::arenaCameraTargetTypes);
}

void ArenaCameraManager::PushArenaCameras() const
{
    for (const std::string& type : arenaCameraTypes)
        CameraManager::Instance().PushRequest(type);
}

void ArenaCameraManager::PopArenaCameras() const
{
    for (const std::string& type : arenaCameraTypes)
        CameraManager::Instance().PopRequest(type);
}

bool ArenaCameraManager::Contains(const std::string& cameraType) const
{
    return std::ranges::count(arenaCameraTargetTypes, cameraType) > 0;
}

void ArenaCameraManager::Attach(Transform& camera)
{
    // The camera's local placement counts from the target from here on, so it follows wherever the
    // target is moved.
    camera.SetParent(arenaCameraTarget->GetTransform(), Keep::Local);
}

} // namespace glimmets
