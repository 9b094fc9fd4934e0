// The index of cached bundles, least recently used first. Its file is a run of records: a bundle id behind its length
// in 7-bit groups, then a 16-bit little-endian rank, which is -1 for a removed record.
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
    bool Exists(const std::string& bundleId) const { return std::ranges::count(mruList, bundleId) > 0; }
    void Touch(const std::string& bundleId);
    std::optional<std::string> RemoveLast();

private:
    void Save() const;

    std::filesystem::path mruFilePath;
    std::vector<std::string> mruList;
};

} // namespace glimmets
