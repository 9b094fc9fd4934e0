/*
 * Reads the dependency table of the bundles from JSON and answers which bundles one directly
 * needs. A table with a cycle is refused on loading, so code that follows the dependencies of a
 * loaded manifest comes to an end.
 */
#include "engine/assets/BundleManifest.h"

#include "engine/assets/AssetLoader.h"

namespace engine
{
namespace
{

std::unique_ptr<BundleManifest> ReadManifest(const AssetData& data)
{
    auto dependencies = FromJson<BundleManifest::Dependencies>(data.AsJson());
    if (const auto cycle = BundleManifest::FindCycle(dependencies))
        throw FormatError(fmt::format("The bundle '{}' depends on itself", *cycle));
    return std::make_unique<BundleManifest>(std::move(dependencies));
}

const AssetLoader<BundleManifest> loader{std::string(BundleManifest::kind), ReadManifest};

} // namespace

std::vector<std::string> BundleManifest::GetDirectDependencies(const std::string& bundleId) const
{
    const auto found = dependencies.find(bundleId);
    return found == dependencies.end() ? std::vector<std::string>() : found->second;
}

// Walks from each bundle through all it depends on and reports the first, in name order, that
// leads back to itself. With a to b, b to c and c to b, the walk from a ends without a result, and
// the walk from b returns "b".
std::optional<std::string> BundleManifest::FindCycle(const Dependencies& dependencies)
{
    for (const auto& [bundle, direct] : dependencies)
    {
        std::set<std::string> reached;
        for (std::vector<std::string> pending = direct; !pending.empty();)
        {
            const std::string next = std::move(pending.back());
            pending.pop_back();
            if (next == bundle)
                return bundle;
            // A bundle is expanded once per walk; without that, a circle that leaves out the
            // starting bundle would keep the loop running forever. Names missing from the table
            // count as having no dependencies.
            if (const auto found = dependencies.find(next); found != dependencies.end() && reached.insert(next).second)
                pending.insert(pending.end(), found->second.begin(), found->second.end());
        }
    }
    return std::nullopt;
}

} // namespace engine
