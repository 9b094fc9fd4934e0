/*
 * Splits and normalizes asset paths as plain text, without touching the file system.
 */
#include "engine/assets/AssetPath.h"

namespace engine::AssetPath
{

std::string WithoutExtension(std::string_view id)
{
    const std::string_view main = Main(id);
    const size_t dot = main.find_last_of("./");
    // If a slash comes last, the dot belongs to a folder: "v1.2/door" stays whole, while
    // "UI/Icon.png#left" becomes "UI/Icon#left".
    if (dot == main.npos || main[dot] == '/')
        return std::string(id);
    return std::string(main.substr(0, dot)).append(id.substr(main.size()));
}

std::string_view Main(std::string_view path)
{
    return path.substr(0, path.find('#'));
}

std::string_view Name(std::string_view path)
{
    const size_t hash = path.find('#');
    // Without a separator, npos + 1 wraps to 0 and the whole path is returned.
    return path.substr((hash != path.npos ? hash : path.rfind('/')) + 1);
}

std::string Key(std::string_view path)
{
    std::string key;
    key.reserve(path.size());
    for (const char c : path)
    {
        // Folds ASCII letters only, independent of the locale: "/UI//Icon/" becomes "ui/icon".
        if (c != '/' || !(key.empty() || key.back() == '/'))
            key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (key.ends_with('/'))
        key.pop_back();
    return key;
}

} // namespace engine::AssetPath
