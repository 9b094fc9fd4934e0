// The index of cached bundles, least recently used first. Its file is a run of records: a bundle id behind its length
// in 7-bit groups, then a 16-bit little-endian rank, which is -1 for a removed record. A load rewrites the file with
// the live records ranked from 0; after that, a use changes a record's rank in place or appends one, and a removal
// marks its record with -1.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class CachedBundleList
{
public:
    static constexpr const char* MRUFileName = "CacheMRU";

    explicit CachedBundleList(const std::filesystem::path& basePath) : mruFilePath(basePath / MRUFileName) {}

    // Rewrites the file with only the given bundles, ranked from 0. Throws IoError.
    void Load(const std::set<std::string>& validBundleIds);
    bool Exists(const std::string& bundleId) const { return Find(bundleId) != mruList.end(); }
    void Touch(const std::string& bundleId);
    std::optional<std::string> RemoveLast();

private:
    struct Record
    {
        std::string id;
        std::int16_t rank;
        // Where the record's rank lies in the file.
        std::int64_t rankPosition;
    };

    std::vector<Record>::const_iterator Find(const std::string& bundleId) const;
    void SetRank(Record& record, std::int16_t rank) const;

    std::filesystem::path mruFilePath;
    std::vector<Record> mruList;
    std::int16_t rankCounter = -1;
    std::int64_t fileSize = 0;
};

} // namespace glimmets
