// Where the arena's cameras stand and how they see, by named mode. The first mode of the file starts active.
#pragma once

#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

class ArenaCameraSettings : public FixedXmlDatabaseItem
{
public:
    struct CameraData
    {
        float nearClip = 0;
        float farClip = 0;
        float fov = 0;
    };

    struct ModeData
    {
        std::string modeName;
        bool orthographic = false;
        Vector3 position;
        Quaternion rotation;
        CameraData cameras;
    };

    const std::string& ActiveMode() const { return activeMode; }
    void SetActiveMode(std::string modeName) { activeMode = std::move(modeName); }
    const ModeData& ActiveModeData() const { return modes.at(activeMode); }
    std::vector<std::string> GetAllModes() const { return modes.Keys(); }

private:
    void LoadFromXML(const XmlNode& node) override;

    std::string activeMode;
    OrderedMap<std::string, ModeData> modes;
};

// Applies the active mode to its object's placement or to its camera, whenever the mode changes.
class ArenaCameraSetter : public Component
{
public:
    enum class SetMode
    {
        ParentObject,
        Camera,
        Unknown
    };
    friend ENUM_NAMES(SetMode, ParentObject, Camera, Unknown);

    static void Describe(Type<ArenaCameraSetter>& type);

    SetMode setMode = SetMode::Unknown;

private:
    void OnEnable() override { Update(); }
    void Update() override;
    void Apply(const ArenaCameraSettings::ModeData& mode);

    std::string lastSetCameraMode;
    Handle<ArenaCameraSettings> settings;
};

} // namespace glimmets
