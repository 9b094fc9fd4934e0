/*
 * Sorts the catalogue's assets into loose server files, one built-in archive and named bundles,
 * with BundleRules deciding by path. The bundles' dependencies follow from the references of the
 * jobs behind their assets. BundleSet collects hashes, versions and dependencies as bundles are
 * added, so the search for cycles and the manifests come after the last one. Sorted maps keep the
 * layout independent of the order in which bundles are met.
 */
#include "packer/Release.h"

#include "engine/assets/Archive.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Resources.h"
#include "engine/core/Type.h"
#include "engine/io/Digest.h"
#include "packer/Problems.h"

namespace packer
{
namespace
{

using namespace engine;
using Entries = std::vector<Catalogue::Entry>;

const std::string releaseFolder = "release/android/";
constexpr size_t versionLength = 12;

std::vector<std::string> DependenciesOf(const std::string& bundle, const Entries& entries, const Catalogue& catalogue,
                                        const BundleRules& rules, Problems& problems)
{
    std::set<std::string> needed;
    std::set<const PackJob*> seen;
    for (const Catalogue::Entry& entry : entries)
    {
        // References belong to the job, not to single assets, so a job with several assets in this
        // bundle is looked at once.
        if (!seen.insert(entry.job).second)
            continue;
        for (const Reference& reference : entry.job->References())
        {
            // Mentions and text keys do not tie bundles together; they get no targets and are
            // passed over below.
            const Entries targets =
                reference.kind == Reference::Kind::Dependency ? catalogue.Find(reference.name) : Entries();
            const std::string other = targets.empty() ? "" : rules.BundleOf(*targets[0].asset);
            if (other.empty() || other == bundle)
                continue;
            // The built-in archive has no entry among the dependencies, so nothing would tell the
            // game to load the other bundle first.
            if (bundle.empty())
                problems.Add(reference.place, fmt::format("the built-in '{}' needs '{}', which is in the bundle '{}'",
                                                          entry.asset->path, reference.name, other));
            needed.insert(other);
        }
    }
    return {needed.begin(), needed.end()};
}

/// The bundles of a release, and the manifests that describe them.
class BundleSet
{
public:
    explicit BundleSet(OutputFiles& files) : files(files) {}

    /// A bundle's version follows its bytes, so that a new release leaves the unchanged ones in the players' caches.
    void Add(const std::string& bundle, const Entries& entries, std::vector<std::string> needed)
    {
        // Hash and size are taken before the bytes are moved into `files`. The file name carries
        // the first 12 digits of the hash, as in "ui.bundle.v" followed by those digits.
        std::string bytes = BuildArchive(entries);
        const std::string hash = Digest::Md5(bytes);
        const std::string version = hash.substr(0, versionLength);
        const std::string fileName = bundle + ".bundle.v" + version;
        const Json download = Json::Object{{"fileName", fileName}, {"size", static_cast<int>(bytes.size())}};
        infoTable[bundle] = Json::Object{{"hash", hash}, {"version", version}, {"fullDownloadInfo", download}};
        // Assets that share a main path share one line in the manifest.
        for (const Catalogue::Entry& entry : entries)
            bundleByAsset[std::string(AssetPath::Main(entry.asset->path))] = bundle;
        dependencies[bundle] = std::move(needed);
        files[releaseFolder + fileName] = std::move(bytes);
    }

    void AddManifests() const
    {
        const std::string bundles = ToJson(dependencies).Dump();
        const Archive::Item manifest{BundleManifest::assetName, BundleManifest::kind, bundles};
        // The table holds every bundle's hash, so a change in one bundle or in the dependencies
        // gives a new release version. Built-in resources and server files do not affect it.
        const std::string version = Digest::Md5(bundles + infoTable.Dump()).substr(0, versionLength);
        files[releaseFolder + "BundleManifest.bundle"] = Archive::Build({&manifest, 1});
        files[releaseFolder + "AssetManifest.json"] =
            Json(Json::Object{{"assetIdToBundleId", ToJson(bundleByAsset)}}).Dump(1);
        files[releaseFolder + "FileManifest.json"] =
            Json(Json::Object{{"releaseVersion", version}, {"infoTable", infoTable}}).Dump(1);
    }

    std::optional<std::string> FindCycle() const { return BundleManifest::FindCycle(dependencies); }

private:
    OutputFiles& files;
    Json infoTable = Json::Object{};
    std::map<std::string, std::string> bundleByAsset;
    BundleManifest::Dependencies dependencies;
};

} // namespace

BundleRules::BundleRules(const Node& document)
{
    document.AllowOnly({"bundles", "builtIn"});
    for (const Node& bundle : document["bundles"].Items())
    {
        // The name becomes part of a file name and, for scenes, gets a suffix.
        if (bundle.Key().find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") != std::string::npos)
            bundle.Fail("a bundle's name is made of small letters, digits, '-' and '_'");
        for (const Node& path : bundle.Items())
            bundleByPath[AssetPath::Key(path.AsText())] = bundle.Key();
    }
    // An empty name is a rule too and ends the search in BundleOf. With "ui" in a bundle and
    // "ui/fonts" built in, "ui/fonts/main" stays built in. These come last, so they win over a
    // bundle that lists the same path.
    for (const Node& path : document["builtIn"].Items())
        bundleByPath[AssetPath::Key(path.AsText())] = "";
}

std::string BundleRules::BundleOf(const PackedAsset& asset) const
{
    // Tries the whole path and then each folder above it: "ui/icons/star", "ui/icons", "ui".
    // Cutting at slashes keeps a rule for "ui" from matching "uikit/star".
    for (std::string path = AssetPath::Key(AssetPath::Main(asset.path)); !path.empty();)
    {
        // A scene under a rule for "maps" goes to "maps-scenes", while a built-in scene stays
        // built in.
        if (const auto rule = bundleByPath.find(path); rule != bundleByPath.end())
            return asset.kind == "scene" && !rule->second.empty() ? rule->second + "-scenes" : rule->second;
        const size_t slash = path.rfind('/');
        path.resize(slash == path.npos ? 0 : slash);
    }
    return "";
}

bool IsServerPath(std::string_view path)
{
    // The slash belongs to the test, so "serverside/a" does not count.
    return path.starts_with("server/");
}

std::string BuildArchive(const Entries& entries)
{
    std::vector<Archive::Item> items;
    for (const Catalogue::Entry& entry : entries)
        items.push_back({entry.asset->path, entry.asset->kind, entry.asset->bytes});
    return Archive::Build(items);
}

OutputFiles BuildRelease(const Catalogue& catalogue, const BundleRules& rules, Problems& problems)
{
    OutputFiles files;
    // The empty name stands for the built-in archive. It is entered up front so that the archive
    // is written even when nothing is built in.
    std::map<std::string, Entries> entriesByBundle = {{"", {}}};
    for (const Catalogue::Entry& entry : catalogue.All())
    {
        // The path "server/shop" with the extension ".json" is written as "server/shop.json",
        // outside any archive.
        if (IsServerPath(entry.asset->path))
            files[entry.asset->path + entry.asset->extension] = entry.asset->bytes;
        else
            entriesByBundle[rules.BundleOf(*entry.asset)].push_back(entry);
    }
    BundleSet bundles(files);
    for (const auto& [bundle, entries] : entriesByBundle)
    {
        // Also called for the built-in assets, whose result is dropped, because it reports those
        // that need a bundle.
        std::vector<std::string> needed = DependenciesOf(bundle, entries, catalogue, rules, problems);
        if (bundle.empty())
            files[std::string(Resources::fileName)] = BuildArchive(entries);
        else
            bundles.Add(bundle, entries, std::move(needed));
    }
    // A named bundle exists here only because an asset was put into it, so its first entry can
    // give the fault a place.
    if (const auto cycle = bundles.FindCycle())
        problems.Add(entriesByBundle[*cycle][0].asset->place,
                     fmt::format("the bundle '{}' depends on itself through other bundles", *cycle));
    bundles.AddManifests();
    return files;
}

} // namespace packer
