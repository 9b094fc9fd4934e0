#include "device/DeviceSettings.h"

#include "engine/core/Lifetime.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"

namespace device
{
namespace
{

engine::RunState<std::string> serverUrl;

} // namespace

void SetServer(std::string url)
{
    *serverUrl = std::move(url);
}

const std::string& ServerUrl()
{
    return *serverUrl;
}

std::filesystem::path PrivateFile(std::string_view name)
{
    const std::filesystem::path folder = engine::Platform::DataFolder() / "device";
    engine::Files::CreateFolder(folder);
    // Some file systems know no permissions; the game must still run on them.
    std::error_code unsupported;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, unsupported);
    return folder / name;
}

} // namespace device
