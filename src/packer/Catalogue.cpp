/*
 * Files the assets of jobs under normalised path keys and answers lookups from there. Digests
 * build on those lookups: CollectJobs follows dependencies from job to job, and DigestOf joins the
 * digests of the jobs it reaches. Entries only point to assets and jobs. A job's digest is kept
 * once computed, so digests should be asked for only when the jobs are complete.
 */
#include "packer/Catalogue.h"

#include "engine/assets/AssetPath.h"
#include "engine/io/Digest.h"

namespace packer
{

using namespace engine;

void Catalogue::Add(const PackJob& job, size_t firstAsset)
{
    for (size_t i = firstAsset; i < job.Assets().size(); ++i)
    {
        const PackedAsset& asset = job.Assets()[i];
        const std::string key = AssetPath::Key(asset.path);
        const auto [first, end] = entries.equal_range(key);
        // Assets of different kinds may share a path. For a twin of the same kind the first one
        // stays, and the job being added reports the clash with the place of the earlier asset.
        const auto twin = std::find_if(first, end, [&](const auto& e) { return e.second.asset->kind == asset.kind; });
        if (twin == end)
            entries.emplace(key, Entry{&asset, &job});
        else
            job.Report(asset.place, fmt::format("the {} '{}' is also made by {}", asset.kind, asset.path,
                                                twin->second.asset->place.ToString()));
    }
}

std::vector<Catalogue::Entry> Catalogue::All() const
{
    std::vector<Entry> all;
    for (const auto& [key, entry] : entries)
        all.push_back(entry);
    return all;
}

std::vector<Catalogue::Entry> Catalogue::Find(std::string_view id) const
{
    auto [first, end] = entries.equal_range(AssetPath::Key(id));
    // The id without its extension is tried only if nothing lies at the full one, so an exact
    // match wins.
    if (first == end)
        std::tie(first, end) = entries.equal_range(AssetPath::Key(AssetPath::WithoutExtension(id)));
    std::vector<Entry> found;
    for (; first != end; ++first)
        found.push_back(first->second);
    return found;
}

std::string Catalogue::DigestOf(std::string_view id) const
{
    std::vector<const PackJob*> jobs;
    CollectJobs(id, jobs);
    std::string all;
    for (const PackJob* job : jobs)
    {
        std::string& digest = digests[job];
        if (digest.empty())
        {
            for (const PackedAsset& asset : job->Assets())
                digest = Digest::Sha1(digest + asset.path + asset.bytes);
        }
        all += digest;
    }
    return Digest::Sha1(all);
}

// Goes depth first, and `jobs` also serves as the list of those visited. A job is added before its
// references are followed, so jobs that depend on each other do not loop forever. A dependency
// that no entry matches adds nothing.
void Catalogue::CollectJobs(std::string_view id, std::vector<const PackJob*>& jobs) const
{
    for (const Entry& entry : Find(id))
    {
        if (std::ranges::find(jobs, entry.job) != jobs.end())
            continue;
        jobs.push_back(entry.job);
        for (const Reference& reference : entry.job->References())
        {
            if (reference.kind == Reference::Kind::Dependency)
                CollectJobs(reference.name, jobs);
        }
    }
}

} // namespace packer
