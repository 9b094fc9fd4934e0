/*
 * Remembers in what order bundles were used, in memory and in a file that change together. mruList
 * runs from the least to the most recently used, so Touch moves an entry to the back and
 * RemoveLast takes the front. Load has to come first: it sets the rank counter, the file size and
 * each record's rankPosition, which later calls use to overwrite two bytes in place instead of
 * rewriting the file.
 */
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
        // The low seven bits come first and the high bit says that more follow: 0xAC 0x02 gives 44
        // + (2 << 7) = 300. A sixth group is refused.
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
        // The masks undo sign extension where char is signed; FF FF reads as -1, the mark of a
        // removed record.
        const auto rank = static_cast<std::int16_t>((bytes[length] & 0xFF) | (bytes[length + 1] & 0xFF) << 8);
        CachedBundleInfo record{std::string(bytes.substr(0, length)), rank};
        bytes.remove_prefix(length + 2);
        return record;
    }

    // Answers where the rank lies within the bytes.
    size_t Write(std::string& bytes) const
    {
        size_t length = id.size();
        for (; length > 0x7F; length >>= 7)
            bytes += static_cast<char>(length | 0x80);
        bytes += static_cast<char>(length) + id;
        // Counts from the start of the given buffer, so a caller that appends to the file adds the
        // file's size.
        const size_t rankPosition = bytes.size();
        bytes += RankBytes(rank);
        return rankPosition;
    }

    static std::string RankBytes(std::int16_t rank) { return {static_cast<char>(rank), static_cast<char>(rank >> 8)}; }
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
    // Reading stops at the first incomplete record, which drops a tail that was cut short.
    while (const auto record = CachedBundleInfo::Read(rest))
        if (record->rank != -1 && validBundleIds.contains(record->id))
            kept.push_back(*record);
    // Ranks change in place, so file order is not use order: a with rank 5 before b with rank 3
    // becomes b 0, a 1.
    std::ranges::stable_sort(kept, {}, &CachedBundleInfo::rank);

    std::string bytes;
    std::vector<Record> records;
    rankCounter = 0;
    for (const CachedBundleInfo& record : kept)
    {
        const CachedBundleInfo ranked{record.id, rankCounter++};
        const auto rankPosition = static_cast<std::int64_t>(ranked.Write(bytes));
        records.push_back({ranked.id, ranked.rank, rankPosition});
    }
    try
    {
        Files::WriteText(mruFilePath, bytes);
    }
    catch (const IoError&)
    {
        throw IoError("Unable to create new MRU file: " + mruFilePath.string());
    }
    // Taken over only after the write, so the positions match the file on disk.
    mruList = std::move(records);
    fileSize = static_cast<std::int64_t>(bytes.size());
}

std::vector<CachedBundleList::Record>::const_iterator CachedBundleList::Find(const std::string& bundleId) const
{
    return std::ranges::find(mruList, bundleId, &Record::id);
}

void CachedBundleList::Touch(const std::string& bundleId)
{
    if (const auto found = Find(bundleId); found != mruList.end())
    {
        // Copied because erase destroys the element it points to.
        Record record = *found;
        SetRank(record, rankCounter++);
        mruList.erase(found);
        mruList.push_back(std::move(record));
        return;
    }
    std::string bytes;
    const CachedBundleInfo added{bundleId, rankCounter++};
    const auto rankPosition = fileSize + static_cast<std::int64_t>(added.Write(bytes));
    Files::Append(mruFilePath, bytes);
    fileSize += static_cast<std::int64_t>(bytes.size());
    mruList.push_back({added.id, added.rank, rankPosition});
}

std::optional<std::string> CachedBundleList::RemoveLast()
{
    if (mruList.empty())
        return std::nullopt;
    Record oldest = mruList.front();
    SetRank(oldest, -1);
    mruList.erase(mruList.begin());
    return std::move(oldest.id);
}

void CachedBundleList::SetRank(Record& record, std::int16_t rank) const
{
    Files::Overwrite(mruFilePath, record.rankPosition, CachedBundleInfo::RankBytes(rank));
    record.rank = rank;
}

} // namespace glimmets
