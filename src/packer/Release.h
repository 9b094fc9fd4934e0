#pragma once

#include "packer/Catalogue.h"

namespace packer
{

/// Files by their path below the output folder.
using OutputFiles = std::map<std::string, std::string>;

/// Which bundle an asset goes to, from the document of `kind: packing`. The longest matching path decides, and what no
/// rule names is built in.
class BundleRules
{
public:
    explicit BundleRules(const Node& document);

    /// Empty for a built-in asset. Scenes get a bundle of their own beside their folder's.
    std::string BundleOf(const PackedAsset& asset) const;

private:
    std::map<std::string, std::string> bundleByPath;
};

bool IsServerPath(std::string_view path);
std::string BuildArchive(const std::vector<Catalogue::Entry>& entries);

/// Lays out the built-in resources, the bundles with their three manifests, and the server's files. The same assets
/// always give the same bytes. Refuses a built-in asset that needs a bundled one, and bundles that need each other.
OutputFiles BuildRelease(const Catalogue& catalogue, const BundleRules& rules, Problems& problems);

} // namespace packer
