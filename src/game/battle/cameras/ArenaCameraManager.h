// Switches the arena's cameras on and off, and carries them on a rig that the battle moves from stage to stage.
#pragma once

#include "game/ui/cameras/CameraManager.h"

namespace glimmets
{

class ArenaCameraManager : public SingletonBehavior<ArenaCameraManager>, public ICameraParent
{
public:
    static void Describe(Type<ArenaCameraManager>& type);

    SceneObject& ArenaCamera() const { return *arenaCamera; }
    void PushArenaCameras() const;
    void PopArenaCameras() const;

    bool Contains(const std::string& cameraType) const override;
    void Attach(Transform& camera) override;

private:
    void AwakeDerived() override { CameraManager::Instance().AlternateCameraParent = this; }

    Handle<SceneObject> arenaCamera;
    Handle<SceneObject> arenaCameraTarget;
    std::vector<std::string> arenaCameraTypes;
    std::vector<std::string> arenaCameraTargetTypes;
};

} // namespace glimmets
