#include "game/assets/VAMUtil.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/JsonText.h"
#include "engine/platform/Platform.h"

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
    return Platform::FreeStorage();
}

} // namespace glimmets
