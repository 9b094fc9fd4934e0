/*
 * Reads the camera modes from XML and puts the active one on every object that has an
 * ArenaCameraSetter. Loading stores each mode under its name in lower case. The setters compare
 * the active name with the one they applied last and act only on a difference. SetActiveMode
 * therefore shows at a setter's next update, and it needs a lower-case name that was loaded.
 */
#include "game/battle/cameras/ArenaCameraSettings.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/data/Database.h"

namespace glimmets
{
namespace
{

// A value is the first attribute of its element, whatever that is called.
template <class T>
T ValueOf(const XmlNode& parent, std::string_view name)
{
    // A missing element gives the type's default, so a mode without FOV gets 0. An FOV element
    // whose first attribute is 60 gives 60.
    const XmlNode element = parent.Child(name);
    return element ? XMLUtils::Convert<T>(element.Attributes().at(0).second) : T{};
}

ArenaCameraSettings::ModeData ReadMode(const XmlNode& node)
{
    ArenaCameraSettings::ModeData mode;
    mode.modeName = Strings::ToLower(node.Name());
    mode.orthographic = ValueOf<bool>(node, "Orthographic");
    mode.position = ValueOf<Vector3>(node, "Position");
    mode.rotation = Quaternion::Euler(ValueOf<Vector3>(node, "Rotation"));
    if (const XmlNode cameras = node.Child("Cameras"))
        mode.cameras = {ValueOf<float>(cameras, "NearClip"), ValueOf<float>(cameras, "FarClip"),
                        ValueOf<float>(cameras, "FOV")};
    return mode;
}

} // namespace

REGISTER_DATABASE_ITEM(ArenaCameraSettings, "Data/Database/XML/ArenaCameraSettings.xml");
REGISTER_TYPE(ArenaCameraSetter, Component);

void ArenaCameraSettings::LoadFromXML(const XmlNode& node)
{
    modes.clear();
    for (const XmlNode& element : node.Elements())
    {
        const ModeData mode = ReadMode(element);
        modes.Add(mode.modeName, mode);
        // True for the first element only; a name that is already set is kept.
        if (activeMode.empty())
            activeMode = mode.modeName;
    }
}

void ArenaCameraSetter::Describe(Type<ArenaCameraSetter>& type)
{
    type.Field("setMode", &ArenaCameraSetter::setMode);
}

void ArenaCameraSetter::Update()
{
    // The rig exists from the boot on, when the settings cannot be read yet.
    if (!settings && GameStateManager::Exists() && GameStateManager::Instance().IsValidState())
        settings = Database::Instance().GetItem<ArenaCameraSettings>();
    // When no modes were loaded both names are empty and equal, so ActiveModeData is not asked for
    // a mode that does not exist.
    if (!settings || lastSetCameraMode == settings->ActiveMode())
        return;
    lastSetCameraMode = settings->ActiveMode();
    Apply(settings->ActiveModeData());
}

void ArenaCameraSetter::Apply(const ArenaCameraSettings::ModeData& mode)
{
    // Unknown, the default, acts like ParentObject and places the object. A Camera setter leaves
    // the transform alone, so a rig and its camera need a setter each.
    if (setMode != SetMode::Camera)
    {
        GetTransform().SetLocalPosition(mode.position);
        GetTransform().SetLocalRotation(mode.rotation);
    }
    else if (const Handle<Camera> camera = GetComponent<Camera>())
    {
        camera->orthographic = mode.orthographic;
        camera->nearClipPlane = mode.cameras.nearClip;
        camera->farClipPlane = mode.cameras.farClip;
        camera->fieldOfView = mode.cameras.fov;
    }
}

} // namespace glimmets
