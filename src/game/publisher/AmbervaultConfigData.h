#pragma once

#include "engine/io/Xml.h"
#include "game/publisher/backend/GameConfiguration.h"

namespace glimmets
{

/// The backend's configuration texts by id. A missing one, or one that does not read as the type asked for, gives
/// the default; only malformed XML throws.
class AmbervaultConfigData
{
public:
    void ClearConfigData() { configData.clear(); }
    void LoadConfig(const GameConfiguration& config) { configData[config.id] = config.value.value_or(""); }

    std::optional<std::string> GetConfigValueString(const std::string& configName) const;
    std::string GetStringConfigData(const std::string& configName, const std::string& defaultValue = {}) const;
    int GetIntConfigData(const std::string& configName, int defaultValue = 0) const;
    float GetFloatConfigData(const std::string& configName, float defaultValue = 0) const;
    bool GetBoolConfigData(const std::string& configName, bool defaultValue = false) const;
    /// The root element.
    XmlNode GetXMLConfigData(const std::string& configName, XmlNode defaultValue = {}) const;

    template <class T>
    T GetMappedJsonConfigData(const std::string& configName, T defaultValue = {}) const
    {
        const std::optional<std::string> text = GetConfigValueString(configName);
        try
        {
            return text ? FromJson<T>(Json::Parse(*text, configName)) : defaultValue;
        }
        catch (const Error& error)
        {
            Log::Warning(fmt::format("The configuration '{}' cannot be read: {}", configName, error.what()));
            return defaultValue;
        }
    }

private:
    std::unordered_map<std::string, std::string> configData;
};

} // namespace glimmets
