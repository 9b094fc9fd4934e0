/*
 * Looks up configuration texts by id and converts them at the time of the call, so nothing parsed
 * is kept and a reload shows in the next read.
 */
#include "game/publisher/AmbervaultConfigData.h"

#include "engine/core/Parse.h"

namespace glimmets
{

std::optional<std::string> AmbervaultConfigData::GetConfigValueString(const std::string& configName) const
{
    const auto found = configData.find(configName);
    // Absent means that there is no entry; an entry stored with empty text comes back as an empty
    // string.
    return found == configData.end() ? std::nullopt : std::optional(found->second);
}

std::string AmbervaultConfigData::GetStringConfigData(const std::string& configName,
                                                      const std::string& defaultValue) const
{
    return GetConfigValueString(configName).value_or(defaultValue);
}

int AmbervaultConfigData::GetIntConfigData(const std::string& configName, int defaultValue) const
{
    // A stored "12" gives 12, while "abc" does not parse and gives `defaultValue`.
    return TryParseInt(GetStringConfigData(configName)).value_or(defaultValue);
}

float AmbervaultConfigData::GetFloatConfigData(const std::string& configName, float defaultValue) const
{
    return TryParseFloat(GetStringConfigData(configName)).value_or(defaultValue);
}

bool AmbervaultConfigData::GetBoolConfigData(const std::string& configName, bool defaultValue) const
{
    return TryParseBool(GetStringConfigData(configName)).value_or(defaultValue);
}

XmlNode AmbervaultConfigData::GetXMLConfigData(const std::string& configName, XmlNode defaultValue) const
{
    const std::optional<std::string> text = GetConfigValueString(configName);
    // The test is for the entry and not for its content, so a stored text goes to the parser even
    // when it is empty.
    return text ? XmlDocument::Parse(*text, configName).Root() : defaultValue;
}

} // namespace glimmets
