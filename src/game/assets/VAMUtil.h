// Small helpers around the asset library.
#pragma once

#include "game/assets/VAMAPI.h"

namespace glimmets
{

namespace VAMUtil
{

// Nothing when the text asset is missing, empty or not JSON. Comments are allowed.
std::optional<Json> GetJson(const std::string& path);

// Also nothing when the JSON does not fit T.
template <class T>
std::optional<T> GetAssetFromJson(const std::string& path)
{
    try
    {
        return FromJson<std::optional<T>>(GetJson(path).value_or(nullptr));
    }
    catch (const Error& error)
    {
        Log::Warning(path + ": " + error.what());
        return std::nullopt;
    }
}

template <class T = SceneObject>
Handle<T> TryGetAssetFromResources(const std::string& id)
{
    return Resources::Load<T>(id);
}

inline std::vector<Handle<Object>> GetAllAssets(const std::string& path)
{
    return Resources::LoadAll<Object>(path);
}

inline std::vector<std::string> GetAllAssetPaths(const std::string& folder)
{
    return Resources::Paths(folder);
}

} // namespace VAMUtil

namespace FarwindUtils
{
// Bytes free on the device, as its file helper reports them. Throws when the device cannot tell.
std::int64_t getFreeDiskSpaceBytes();
} // namespace FarwindUtils

} // namespace glimmets
