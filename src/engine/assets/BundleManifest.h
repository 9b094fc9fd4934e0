#pragma once

#include "engine/core/Object.h"

namespace engine
{

/// The bundles of a release, each with the bundles that it directly depends on. It is the one asset of its own bundle.
class BundleManifest final : public Asset
{
public:
    using Dependencies = std::map<std::string, std::vector<std::string>>;

    static constexpr std::string_view assetName = "BundleManifest";
    static constexpr std::string_view kind = "bundle-manifest";

    explicit BundleManifest(Dependencies dependencies) : dependencies(std::move(dependencies)) {}

    /// None for an unknown bundle.
    std::vector<std::string> GetDirectDependencies(const std::string& bundleId) const;
    /// A bundle that depends on itself, directly or not, if there is one.
    static std::optional<std::string> FindCycle(const Dependencies& dependencies);

private:
    Dependencies dependencies;
};

} // namespace engine
