/*
 * Gathers device facts into a text, converts asset paths between their written forms, and passes
 * text to and from the platform's clipboard. The path functions work on the text alone and do not
 * look at the disk, so a path need not exist. Nothing is kept between calls.
 */
#include "game/foundation/helpers/SystemUtils.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Platform.h"

namespace glimmets
{
using namespace engine;

std::string SystemUtils::Info()
{
    const GraphicsDeviceInfo& graphics = DeviceInfo::Graphics();
    return fmt::format("Device:  {}\n"
                       "ID:  {}\n"
                       "Model:  {}\n"
                       "OS:  {}\n"
                       "Processor:  {} ({})\n"
                       "System Memory:  {}\n"
                       "Graphics Memory:  {}\n"
                       "GPU: {} ({})\n"
                       "Shader Level:     {}\n",
                       DeviceInfo::Name(), DeviceInfo::UniqueIdentifier(), DeviceInfo::Model(),
                       DeviceInfo::OperatingSystem(), DeviceInfo::ProcessorType(), DeviceInfo::ProcessorCount(),
                       DeviceInfo::SystemMemoryMegabytes(), graphics.memoryMegabytes, graphics.name, graphics.id,
                       graphics.shaderLevel);
}

std::string SystemUtils::ValidateResourcePath(std::string_view enginePath)
{
    // The cut is at the first dot, so "Icon.small.png" gives "Icon". Without a dot, find returns
    // npos and the whole path is kept.
    std::string_view path = enginePath.substr(0, enginePath.find('.'));
    // Each prefix is tried once, in this order, so both come off "Assets/Resources/UI/Icon", while
    // "Resources/Assets/Icon" loses only its first folder.
    for (const std::string_view folder : {"Assets/", "Resources/"})
    {
        if (path.starts_with(folder))
            path.remove_prefix(folder.size());
    }
    return std::string(path);
}

std::string SystemUtils::EnginePathToSystemPath(std::string_view enginePath)
{
    // Changes forward slashes to backslashes on Windows and nothing on POSIX systems, where the
    // slash is already the native separator.
    return std::filesystem::path(enginePath).make_preferred().string();
}

std::string SystemUtils::SystemPathToEnginePath(std::string_view systemPath)
{
    return std::filesystem::path(systemPath).generic_string();
}

std::string SystemUtils::GetEnginePath(std::string path, const std::vector<std::string>& subpaths)
{
    // One slash goes before each subpath: "Assets" with "UI" and "Icon.png" gives
    // "Assets/UI/Icon.png". No subpaths leave the path unchanged.
    for (const std::string& subpath : subpaths)
        path += "/" + subpath;
    return path;
}

void Clipboard::CopyToClipboard(const std::string& str)
{
    Platform::SetClipboardText(str);
}

std::optional<std::string> Clipboard::PasteFromClipboard()
{
    const std::string text = Platform::ClipboardText();
    // Empty text is reported as no value, so a result that is present has at least one character.
    return text.empty() ? std::nullopt : std::optional(text);
}
} // namespace glimmets
