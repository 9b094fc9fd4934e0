/*
 * Lists files beside the program, searches a text file, and compares or copies folders. The two
 * listing functions resolve their folder through AssetFolder, while the others take paths as
 * given. Errors from the standard file calls are turned into IoErrors that name the paths.
 */
#include "game/foundation/helpers/FileUtils.h"

#include "engine/core/Errors.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "game/foundation/helpers/SystemUtils.h"

namespace glimmets
{
using namespace engine;
namespace fs = std::filesystem;

namespace
{
fs::path AssetFolder(const std::string& assetRelativePath)
{
    return SystemUtils::GetEnginePath(Platform::ProgramFolder().string(), {assetRelativePath});
}

/// Absolute and normal, with a separator at the end.
std::string FolderText(const fs::path& folder)
{
    return (fs::absolute(folder) / "").lexically_normal().string();
}
} // namespace

std::vector<std::string> FileUtils::GetFilenamesInFolder(const std::string& assetRelativePath, std::string_view ext)
{
    std::vector<std::string> names;
    for (const fs::path& file : Files::List(AssetFolder(assetRelativePath)))
    {
        // The extension is compared whole, so `ext` needs its dot. Files ending in .meta are left
        // out even when `ext` is empty.
        if ((ext.empty() || file.extension() == ext) && file.extension() != ".meta")
            names.push_back(file.stem().string());
    }
    return names;
}

std::vector<std::string> FileUtils::GetFilenamesInSubFolders(const std::string& assetRelativePath, std::string_view ext)
{
    const fs::path folder = AssetFolder(assetRelativePath);
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error))
    {
        // Here `ext` is matched against the end of the file name, so it may be longer than one
        // extension. Only the last extension is cut off: with ".level.json", "a/b.level.json"
        // becomes "a/b.level".
        if (entry.is_regular_file() && entry.path().filename().string().ends_with(ext))
            names.push_back(entry.path().lexically_relative(folder).replace_extension().string());
    }
    // A folder that cannot be opened yields no entries, so the loop is skipped and the error
    // surfaces here.
    if (error)
        throw IoError(fmt::format("Cannot list {}: {}", folder.string(), error.message()));
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

bool FileUtils::DoesTextFileContainString(const fs::path& filePath, std::string_view str)
{
    // Lines are tested one at a time, so a text that spans a line break is not found.
    return std::ranges::any_of(Strings::Lines(Files::ReadText(filePath)),
                               [&](const std::string& line) { return Strings::Contains(line, str); });
}

bool FileUtil::IsContainedBy(const fs::path& a, const fs::path& b)
{
    // The separators at the end keep siblings apart: "/data/ab/" does not start with "/data/a/",
    // but "/data/a/c/" does. Only the path text is compared; links are not resolved.
    return FolderText(a).starts_with(FolderText(b));
}

void FileUtil::CopyDirectoryContents(const fs::path& source, const fs::path& destination)
{
    Files::CreateFolder(destination);
    std::error_code error;
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
        throw IoError(fmt::format("Cannot copy {} to {}: {}", source.string(), destination.string(), error.message()));
}
} // namespace glimmets
