#pragma once

#include "packer/PackJob.h"

namespace packer
{

/// Everything that the jobs of a run have made, by path, and what each asset depends on. The jobs must outlive it.
class Catalogue
{
public:
    struct Entry
    {
        const PackedAsset* asset;
        const PackJob* job;
    };

    /// Adds a job's assets from that index on. Refuses a second asset of one kind at one path.
    void Add(const PackJob& job, size_t firstAsset);

    /// Sorted by path; the assets of one path stay in the order in which they were added.
    std::vector<Entry> All() const;
    /// The assets that the game would find for an id.
    std::vector<Entry> Find(std::string_view id) const;
    /// A digest of the asset at a path, its parts and all that it requires; it changes whenever one of them does.
    std::string DigestOf(std::string_view id) const;

private:
    void CollectJobs(std::string_view id, std::vector<const PackJob*>& jobs) const;

    std::multimap<std::string, Entry> entries;
    mutable std::map<const PackJob*, std::string> digests;
};

} // namespace packer
