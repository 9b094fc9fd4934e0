/*
 * Counts requests for each camera type, turning the camera's object on with the first and off when
 * the last is given back. PushRequest creates a missing camera through CreateOrRetrieveCamera,
 * which picks the template by the type's position in the name list that CameraSettings reads from
 * JSON. CameraLoader ties one request to its own enabled state, so pushes and pops stay paired.
 */
#include "game/ui/cameras/CameraManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

void CameraSettings::CameraData::Describe(Type<CameraData>& type)
{
    type.Field("cameraNames", &CameraData::cameraNames);
}

CameraSettings::CameraSettings()
{
    constexpr auto path = "XML/EngineFramework/CameraSettings";
    if (const auto text = Resources::Load<TextAsset>(path))
        FromJson(Json::Parse(text->Text()), cameraData);
    else
        Log::Error(fmt::format("The resource {} is missing", path));
}

REGISTER_TYPE(CameraManager, Component);

void CameraManager::Describe(Type<CameraManager>& type)
{
    type.Field("cameraTemplates", &CameraManager::cameraTemplates);
}

void CameraManager::PushRequest(const std::string& cameraType)
{
    // Comes before the count is touched, so a type that cannot be created throws without leaving a
    // request behind.
    const Handle<Camera> camera = CreateOrRetrieveCamera(cameraType);
    if (++requestCameraCounter[cameraType] == 1)
        camera->GetObject().SetActive(true);
}

void CameraManager::PopRequest(const std::string& cameraType)
{
    const auto requests = requestCameraCounter.find(cameraType);
    if (requests == requestCameraCounter.end())
        throw KeyNotFoundError("The camera " + cameraType + " was never requested");
    const Handle<Camera> camera = GetCameraByType(cameraType);
    // The count falls even if the camera has been destroyed along with its parent.
    if (--requests->second == 0 && camera)
        camera->GetObject().SetActive(false);
}

Handle<Camera> CameraManager::GetCameraByType(const std::string& cameraName) const
{
    const auto found = storedCameras.find(cameraName);
    return found == storedCameras.end() ? nullptr : found->second;
}

Handle<Camera> CameraManager::FindFirstCameraForLayer(int layer) const
{
    for (const auto& [name, camera] : storedCameras)
        if (camera && camera->Shows(layer))
            return camera;
    return nullptr;
}

Handle<Camera> CameraManager::CreateOrRetrieveCamera(const std::string& cameraType)
{
    if (const Handle<Camera> stored = GetCameraByType(cameraType))
        return stored;
    const std::vector<std::string>& names = CameraSettings::Instance().GetCameraNames();
    const auto index = static_cast<size_t>(std::ranges::find(names, cameraType) - names.begin());
    // An unknown name gives names.size() as its index, so this one test covers both a missing name
    // and a name without a template. With 6 names and 4 templates, indices 0 to 3 pass.
    if (index >= std::min(names.size(), cameraTemplates.size()))
        throw OutOfRangeError("There is no camera of type " + cameraType);

    const Handle<SceneObject> object = Instantiate(cameraTemplates[index]);
    Transform& transform = object->GetTransform();
    // Read before the reparenting and written back after it, so the template's local placement
    // holds under either parent.
    const Vector3 position = transform.LocalPosition();
    const Vector3 scale = transform.LocalScale();
    if (AlternateCameraParent && AlternateCameraParent->Contains(cameraType))
        AlternateCameraParent->Attach(transform);
    else
        transform.SetParent(MenuManager::Instance().CameraBucket()->GetTransform());
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
    // New cameras start off; PushRequest turns them on when it counts the first request.
    object->SetActive(false);
    return storedCameras[cameraType] = object->GetComponent<Camera>();
}

REGISTER_TYPE(CameraLoader, Component);

void CameraLoader::Describe(Type<CameraLoader>& type)
{
    type.Field("cameraType", &CameraLoader::cameraType);
}

void CameraLoader::OnEnable()
{
    CameraManager::Instance().PushRequest(cameraType);
}

void CameraLoader::OnDisable()
{
    // At shutdown the manager may go first, and then there is no request left to return.
    if (CameraManager::Exists())
        CameraManager::Instance().PopRequest(cameraType);
}

} // namespace glimmets
