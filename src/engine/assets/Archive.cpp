/*
 * Writes and reads a packed file made of a signature, an item count, an index of paths, kinds and
 * sizes, and then the contents in the same order. Offsets are not stored: the constructor derives
 * them by adding up the sizes. Lookups go through a sorted map of normalized paths, which also
 * makes searches by prefix possible. Entries do not change after construction, so pointers to them
 * stay valid, even when the archive is moved.
 */
#include "engine/assets/Archive.h"

#include "engine/assets/AssetPath.h"
#include "engine/core/Errors.h"

#include <fstream>
#include <sstream>

namespace engine
{
namespace
{

constexpr std::string_view signature = "GLIMPAK1";
constexpr size_t numberSize = 4;

void WriteNumber(std::string& out, size_t value)
{
    if (value > std::numeric_limits<uint32_t>::max())
        throw ArgumentError("An asset is too large for an archive");
    // Lowest byte first, whatever the machine's own order: 300 becomes 44, 1, 0, 0.
    for (size_t i = 0; i < numberSize; ++i)
        out += static_cast<char>(value >> (8 * i));
}

void WriteText(std::string& out, std::string_view text)
{
    WriteNumber(out, text.size());
    out += text;
}

/// Reads the index, never asking for more than the file holds.
struct IndexReader
{
    std::istream& stream;
    uint64_t remaining;

    std::string Bytes(uint64_t count)
    {
        // Checked before the string is allocated, so a damaged length cannot ask for gigabytes.
        if (count > remaining)
            throw FormatError("The archive is cut short");
        remaining -= count;
        std::string bytes(count, '\0');
        stream.read(bytes.data(), static_cast<std::streamsize>(count));
        return bytes;
    }

    uint64_t Number()
    {
        const std::string bytes = Bytes(numberSize);
        uint64_t value = 0;
        for (size_t i = 0; i < numberSize; ++i)
            value |= uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        return value;
    }

    std::string Text() { return Bytes(Number()); }
};

} // namespace

std::string Archive::Build(std::span<const Item> items)
{
    std::string out(signature);
    WriteNumber(out, items.size());
    size_t contentSize = 0;
    for (const Item& item : items)
    {
        WriteText(out, item.path);
        WriteText(out, item.kind);
        WriteNumber(out, item.bytes.size());
        contentSize += item.bytes.size();
    }
    out.reserve(out.size() + contentSize);
    for (const Item& item : items)
        out += item.bytes;
    return out;
}

Archive Archive::Open(const std::filesystem::path& file)
{
    auto stream = std::make_unique<std::ifstream>(file, std::ios::binary);
    // On some platforms a directory opens as a stream without an error, hence the second check.
    if (!*stream || !std::filesystem::is_regular_file(file))
        throw IoError("Cannot open " + file.string());
    return Archive(std::move(stream));
}

Archive Archive::FromBytes(std::string bytes)
{
    return Archive(std::make_unique<std::istringstream>(std::move(bytes)));
}

Archive::Archive(std::unique_ptr<std::istream> source) : stream(std::move(source))
{
    const auto length = static_cast<uint64_t>(stream->seekg(0, std::ios::end).tellg());
    IndexReader reader{stream->seekg(0), length};
    if (reader.Bytes(signature.size()) != signature)
        throw FormatError("This is not an asset archive");
    for (uint64_t count = reader.Number(); count > 0; --count)
    {
        // Braced initializers are evaluated from left to right, so the fields are read in the
        // order in which Build wrote them.
        entries.push_back({.path = reader.Text(), .kind = reader.Text(), .size = reader.Number()});
        // The map holds positions rather than pointers because the vector still grows here.
        indexByKey.emplace(AssetPath::Key(entries.back().path), entries.size() - 1);
    }
    // The contents begin where the index ends. One item "a" of kind "data" with 3 bytes has an
    // index of 8 + 4 + 5 + 8 + 4 = 29 bytes, so its offset is 29 and the length must be 32.
    uint64_t offset = length - reader.remaining;
    for (Entry& entry : entries)
        entry.offset = std::exchange(offset, offset + entry.size);
    if (offset != length)
        throw FormatError("The archive's length does not match its index");
}

// Moving works because the mutex is held by pointer. The moved-from archive has neither stream nor
// mutex left and must not be read.
Archive::Archive(Archive&&) noexcept = default;
Archive::~Archive() = default;

std::vector<const Archive::Entry*> Archive::Find(std::string_view id) const
{
    auto [first, end] = indexByKey.equal_range(AssetPath::Key(id));
    // "UI/Icon.png" is looked up as "ui/icon.png" first and then as "ui/icon". Entries that share
    // a key come out in archive order.
    if (first == end)
        std::tie(first, end) = indexByKey.equal_range(AssetPath::Key(AssetPath::WithoutExtension(id)));
    std::vector<const Entry*> found;
    for (; first != end; ++first)
        found.push_back(&entries[first->second]);
    return found;
}

std::vector<const Archive::Entry*> Archive::FindAll(std::string_view id) const
{
    std::vector<const Entry*> found = Find(id);
    // Uses the path of the entry that was found, because the id may carry an extension that the
    // entry lacks.
    const std::string key = AssetPath::Key(found.empty() ? id : found.front()->path);
    Collect(key + "#", found);
    // The closing slash keeps "door" from matching "doorway". An empty key stays empty and so
    // matches the whole archive.
    Collect(key.empty() ? key : key + "/", found);
    return found;
}

void Archive::Collect(const std::string& prefix, std::vector<const Entry*>& found) const
{
    // Keys with a common prefix are neighbours in the sorted map, so the walk can stop at the
    // first one that differs.
    for (auto it = indexByKey.lower_bound(prefix); it != indexByKey.end() && it->first.starts_with(prefix); ++it)
        found.push_back(&entries[it->second]);
}

std::string Archive::Read(const Entry& entry) const
{
    std::string bytes(entry.size, '\0');
    // The stream has a single position, so seeking and reading must happen as one step.
    const std::scoped_lock lock(*reading);
    // An earlier failed read leaves error flags behind, and seekg does nothing while they are set.
    stream->clear();
    stream->seekg(static_cast<std::streamoff>(entry.offset));
    if (!stream->read(bytes.data(), static_cast<std::streamsize>(entry.size)))
        throw IoError("Cannot read the asset " + entry.path);
    return bytes;
}

} // namespace engine
