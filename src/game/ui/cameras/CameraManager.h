// Cameras by type name. Each is made from its template when first asked for, and is on while anybody wants it.
#pragma once

#include "engine/render/Camera.h"
#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{

namespace CameraTypes
{
inline constexpr auto BaseUI = "BASE_UI_CAMERA";
inline constexpr auto EnvironmentBackground = "ENVIRONMENT_BG_CAMERA";
inline constexpr auto Actor = "ACTOR_CAMERA";
inline constexpr auto Arena = "ARENA_CAMERA";
inline constexpr auto ActorGlamour = "ACTOR_GLAMOUR_CAMERA";
inline constexpr auto BloomFX = "BLOOM_FX_CAMERA";
} // namespace CameraTypes

// The known type names, in the order of the manager's templates.
class CameraSettings : public Singleton<CameraSettings>
{
public:
    struct CameraData
    {
        static void Describe(Type<CameraData>& type);

        std::vector<std::string> cameraNames;
    };

    CameraSettings();
    const std::vector<std::string>& GetCameraNames() const { return cameraData.cameraNames; }

private:
    CameraData cameraData;
};

// Carries some types of camera in place of the menu stack's camera bucket.
class ICameraParent
{
public:
    virtual ~ICameraParent() = default;

    virtual bool Contains(const std::string& cameraType) const = 0;
    virtual void Attach(Transform& camera) = 0;
};

class CameraManager : public SingletonBehavior<CameraManager>
{
public:
    static void Describe(Type<CameraManager>& type);

    void PushRequest(const std::string& cameraType);
    // Throws for a type that was never pushed.
    void PopRequest(const std::string& cameraType);

    // These also find cameras that are off, and never make one.
    Handle<Camera> GetCameraByType(const std::string& cameraName) const;
    Handle<Camera> FindFirstCameraForLayer(int layer) const;
    // A camera that has gone with its alternate parent is made again.
    Handle<Camera> CreateOrRetrieveCamera(const std::string& cameraType);

    Handle<ICameraParent> AlternateCameraParent;

private:
    std::vector<Handle<SceneObject>> cameraTemplates;
    std::map<std::string, Handle<Camera>> storedCameras;
    std::map<std::string, int> requestCameraCounter;
};

// Asks for a camera while it is enabled.
class CameraLoader : public Component
{
public:
    static void Describe(Type<CameraLoader>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string cameraType;
};

} // namespace glimmets
