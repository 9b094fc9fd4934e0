/*
 * Reads files below server/ and keeps what it has parsed. Paths from callers pass through
 * `Locate`, which refuses those that would leave the folder. `Table` and `Merged` share one map
 * that nothing is erased from, so the references they return last as long as the object.
 */
#include "server/core/Content.h"

#include "engine/core/Errors.h"
#include "engine/io/Files.h"

namespace server
{

namespace fs = std::filesystem;

Content::Content(fs::path packedRoot) : packedRoot(std::move(packedRoot)) {}

std::optional<fs::path> Content::Locate(const std::string& path) const
{
    const fs::path relative(path);
    // Compared part by part: "a/../b" is refused, while "a..b" is an ordinary name.
    if (relative.is_absolute() || path.find('\0') != std::string::npos ||
        std::find(relative.begin(), relative.end(), "..") != relative.end())
        return std::nullopt;
    return packedRoot / "server" / relative;
}

bool Content::Exists(const std::string& path) const
{
    std::error_code ignored;
    const std::optional<fs::path> file = Locate(path);
    return file && fs::is_regular_file(*file, ignored);
}

std::string Content::Text(const std::string& path) const
{
    if (!Exists(path))
        throw engine::IoError(fmt::format("The packed content has no server/{}", path));
    return engine::Files::ReadText(*Locate(path));
}

const Json& Content::Table(const std::string& path)
{
    if (!tables.contains(path))
        tables.emplace(path, Json::Parse(Text(path), path));
    return tables.at(path);
}

std::vector<std::string> Content::List(const std::string& folder) const
{
    std::vector<std::string> paths;
    const std::optional<fs::path> root = Locate(folder);
    if (!root || !fs::is_directory(*root))
        return paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*root))
    {
        if (entry.is_regular_file())
            paths.push_back((folder / entry.path().lexically_relative(*root)).generic_string());
    }
    // Directories are walked in no set order; sorting makes the outcome of duplicates in `Merged`
    // and `Configs` the same each time.
    std::ranges::sort(paths);
    return paths;
}

const Json& Content::Merged(const std::string& folder)
{
    // The slash keeps a merged folder apart from a file's table under the same name.
    const std::string key = folder + "/";
    if (!tables.contains(key))
    {
        Json merged = Json::Object();
        for (const std::string& path : List(folder))
        {
            // On a duplicate name the later path wins: b.json replaces a member from a.json.
            for (const auto& [name, value] : Table(path).AsObject())
                merged[name] = value;
        }
        tables.emplace(key, std::move(merged));
    }
    return tables.at(key);
}

const std::map<std::string, std::string>& Content::Configs()
{
    if (!configs)
    {
        configs.emplace();
        // Here the first path wins, as `emplace` keeps what is there: config/x.json comes before
        // config/x.txt.
        for (const std::string& path : List("config"))
            configs->emplace(fs::path(path).stem(), Text(path));
    }
    return *configs;
}

} // namespace server
