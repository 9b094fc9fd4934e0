/*
 * Reads the files under a root into memory once, on construction, and answers from that sorted map
 * afterwards. Later changes on disk are therefore not seen.
 */
#include "packer/source/SourceTree.h"

#include "engine/core/Errors.h"
#include "engine/io/Files.h"

namespace packer
{

SourceTree::SourceTree(const std::filesystem::path& root)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        const std::string name = entry.path().lexically_relative(root).generic_string();
        // Testing the whole relative name also leaves out visible files inside a hidden folder,
        // such as "ui/.cache/a.svg".
        const bool isHidden = name.starts_with('.') || name.find("/.") != name.npos || name.ends_with('~');
        if (entry.is_regular_file() && !isHidden)
            files.emplace(name, engine::Files::ReadText(entry.path()));
    }
}

std::vector<std::string> SourceTree::Files(std::string_view folder, std::string_view extension) const
{
    std::string prefix(folder);
    // Without the slash, "ui" would also match "uikit/a.svg".
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    std::vector<std::string> names;
    // Names with a common prefix are neighbours in a sorted map, so the first one without it ends
    // the search.
    for (auto it = files.lower_bound(prefix); it != files.end() && it->first.starts_with(prefix); ++it)
    {
        if (it->first.ends_with(extension))
            names.push_back(it->first);
    }
    return names;
}

const std::string& SourceTree::Read(const std::string& name) const
{
    const auto found = files.find(name);
    if (found == files.end())
        throw engine::IoError(fmt::format("there is no file '{}'", name));
    return found->second;
}

} // namespace packer
