#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <mutex>

namespace engine
{

/// The file format of the built-in resources and of every bundle: an index, then the assets' bytes. Opening reads
/// only the index, and throws `FormatError` for a file that is damaged, cut short or something else.
class Archive
{
public:
    struct Entry
    {
        std::string path;
        /// Names the loader.
        std::string kind;
        uint64_t offset = 0;
        uint64_t size = 0;
    };

    struct Item
    {
        std::string_view path;
        std::string_view kind;
        std::string_view bytes;
    };

    static std::string Build(std::span<const Item> items);
    static Archive Open(const std::filesystem::path& file);
    static Archive FromBytes(std::string bytes);

    Archive(Archive&&) noexcept;
    ~Archive();

    const std::vector<Entry>& Entries() const { return entries; }
    /// The entries at a path, whatever its letter case; failing that, those at the path without its extension.
    std::vector<const Entry*> Find(std::string_view id) const;
    /// The entries at a path, their parts, and everything in the folder of that name.
    std::vector<const Entry*> FindAll(std::string_view id) const;
    /// From any thread.
    std::string Read(const Entry& entry) const;

private:
    explicit Archive(std::unique_ptr<std::istream> stream);
    void Collect(const std::string& prefix, std::vector<const Entry*>& found) const;

    std::unique_ptr<std::istream> stream;
    /// Assets read their packed forms again while they live, so reads may come from wherever they are used.
    std::unique_ptr<std::mutex> reading = std::make_unique<std::mutex>();
    std::vector<Entry> entries;
    std::multimap<std::string, size_t> indexByKey;
};

} // namespace engine
