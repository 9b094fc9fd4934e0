#pragma once

namespace packer
{

/// The files under the content folder, by their relative names with "/" between folders. Hidden files are left out.
class SourceTree
{
public:
    explicit SourceTree(const std::filesystem::path& root);

    /// The names in a folder and below it that have the extension (".svg"), sorted. Empty arguments match all.
    std::vector<std::string> Files(std::string_view folder = {}, std::string_view extension = {}) const;
    bool Has(const std::string& name) const { return files.contains(name); }
    /// Throws when there is no such file.
    const std::string& Read(const std::string& name) const;

private:
    std::map<std::string, std::string> files;
};

} // namespace packer
