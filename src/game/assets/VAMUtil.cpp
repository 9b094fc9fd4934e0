#include "game/assets/VAMUtil.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/JsonText.h"
#include "engine/platform/NativeBridge.h"

namespace glimmets
{

std::optional<Json> VAMUtil::GetJson(const std::string& path)
{
    const Handle<TextAsset> asset = VAMAPI::GetAsset<TextAsset>(path);
    if (!asset || asset->Text().empty())
        return std::nullopt;
    try
    {
        return ParseJsonWithComments(asset->Text(), path);
    }
    catch (const FormatError& error)
    {
        Log::Warning(error.what());
        return std::nullopt;
    }
}

std::int64_t FarwindUtils::getFreeDiskSpaceBytes()
{
    // Asked of the phone's own file helper; a failure of the call reaches the boot screen.
    return NativeClass("FileUtils").Call<std::int64_t>("getFileSystemFreeStorageBytes");
}

} // namespace glimmets
