#include "game/assets/download/CachedBundleList.h"

#include "engine/io/Files.h"

namespace glimmets
{

namespace
{

struct CachedBundleInfo
{
    std::string id;
    std::int16_t rank;

    // Nothing when the bytes end inside the record.
    static std::optional<CachedBundleInfo> Read(std::string_view& bytes)
    {
        size_t length = 0;
        for (int shift = 0, more = 1; more; shift += 7)
        {
            if (bytes.empty() || shift > 28)
                return std::nullopt;
            length |= static_cast<size_t>(bytes.front() & 0x7F) << shift;
            more = bytes.front() & 0x80;
            bytes.remove_prefix(1);
        }
        if (bytes.size() < length + 2)
            return std::nullopt;
        const auto rank = static_cast<std::int16_t>((bytes[length] & 0xFF) | (bytes[length + 1] & 0xFF) << 8);
        CachedBundleInfo record{std::string(bytes.substr(0, length)), rank};
        bytes.remove_prefix(length + 2);
        return record;
    }

    void Write(std::string& bytes) const
    {
        size_t length = id.size();
        for (; length > 0x7F; length >>= 7)
            bytes += static_cast<char>(length | 0x80);
        bytes += static_cast<char>(length) + id + static_cast<char>(rank) + static_cast<char>(rank >> 8);
    }
};

std::string ReadIndex(const std::filesystem::path& file)
{
    try
    {
        return Files::Exists(file) ? Files::ReadText(file) : "";
    }
    catch (const IoError&)
    {
        throw IoError("Unable to open MRU file: " + file.string());
    }
}

} // namespace

void CachedBundleList::Load(const std::set<std::string>& validBundleIds)
{
    // A backup is the last good copy of a rewrite that was cut short.
    if (const std::string backup = mruFilePath.string() + ".bak"; Files::Exists(backup))
        Files::Move(backup, mruFilePath);

    const std::string index = ReadIndex(mruFilePath);
    std::vector<CachedBundleInfo> kept;
    std::string_view rest = index;
    while (const auto record = CachedBundleInfo::Read(rest))
        if (record->rank != -1 && validBundleIds.contains(record->id))
            kept.push_back(*record);
    std::ranges::stable_sort(kept, {}, &CachedBundleInfo::rank);

    mruList.clear();
    for (const CachedBundleInfo& record : kept)
        mruList.push_back(record.id);
    Save();
}

void CachedBundleList::Touch(const std::string& bundleId)
{
    std::erase(mruList, bundleId);
    mruList.push_back(bundleId);
    Save();
}

std::optional<std::string> CachedBundleList::RemoveLast()
{
    if (mruList.empty())
        return std::nullopt;
    std::string oldest = mruList.front();
    mruList.erase(mruList.begin());
    Save();
    return oldest;
}

void CachedBundleList::Save() const
{
    std::string bytes;
    std::int16_t rankCounter = 0;
    for (const std::string& id : mruList)
        CachedBundleInfo{id, rankCounter++}.Write(bytes);
    try
    {
        Files::WriteText(mruFilePath, bytes);
    }
    catch (const IoError&)
    {
        throw IoError("Unable to create new MRU file: " + mruFilePath.string());
    }
}

} // namespace glimmets
