#pragma once

#include "packer/source/Library.h"

#include <source_location>

namespace packer
{

class Problems;
class SourceTree;
class StepCache;

/// One asset as it goes into the resources or a bundle.
struct PackedAsset
{
    std::string path;
    /// Names the engine's loader.
    std::string kind;
    std::string bytes;
    Place place;
    /// Kept when the asset is written as a file of its own, for the server.
    std::string extension;
};

/// Something that a source names and that must exist.
struct Reference
{
    enum class Kind
    {
        /// An asset that is loaded with the one that names it.
        Dependency,
        /// An asset that the game asks for by itself.
        Mention,
        TextKey
    };

    Kind kind;
    std::string name;
    Place place;
};

/// What all the jobs of a run share. Any thread may use it.
struct Workshop
{
    const SourceTree& sources;
    const Library& library;
    StepCache& cache;
    Problems& problems;
};

/// The packing of one YAML document or one other file: what a step reads, and where it leaves its results.
class PackJob
{
public:
    /// For a document.
    PackJob(const Workshop& workshop, const Description& description);
    /// For a file that is not YAML.
    PackJob(const Workshop& workshop, const std::string& file);

    /// The asset's path: under content/, without an extension.
    const std::string& Path() const { return path; }
    const Place& Where() const { return place; }
    /// The document with its expressions, loops and pieces expanded, and without `kind`, `asset` and `family`.
    const Node& Document();
    /// The bytes of the file.
    const std::string& Bytes() const;

    /// The other files, for a step that gathers several (`Files`, `Read`).
    const SourceTree& Sources() const { return workshop.sources; }
    const Library& Documents() const { return workshop.library; }
    /// Another YAML document, expanded. `name` holds its path, from the folder it is written in or from the root.
    Node Expand(const Node& name, std::string_view preferredKind = {}) const;

    /// Adds the asset at this job's path.
    PackedAsset& Emit(std::string kind, std::string bytes);
    /// Adds a part of it, which is found as "Path#name".
    PackedAsset& EmitPart(std::string_view name, std::string kind, std::string bytes);
    PackedAsset& EmitAt(std::string assetPath, std::string kind, std::string bytes);

    /// Names an asset that must exist and is loaded with this one, so that its bundle becomes a dependency.
    void Require(const Node& assetPath) { Require(assetPath.AsText(), assetPath.Where()); }
    void Require(std::string assetPath, const Place& where);
    /// Names an asset that must exist, but that the game loads by itself.
    void Mention(std::string assetPath, const Place& where);
    void RequireText(const Node& key);
    /// Runs `check` on the main thread once everything is packed, while `Resources` serves it all. What it throws is
    /// reported, and the assets whose handles it reads become dependencies.
    void Check(std::function<void()> check) { checks.push_back(std::move(check)); }
    /// Reports a fault and goes on; `Node::Fail` reports one and ends the job.
    void Report(const Place& where, const std::string& message) const;
    /// Runs `work`, and reports what it throws.
    bool Guard(const Place& where, const std::function<void()>& work) const;

    /// The result of slow work, kept on disk under a digest of `inputs` and of the calling source file. Whatever else
    /// decides the result, such as code in another file, needs a version in `inputs`.
    std::string Cached(std::string_view inputs, const std::function<std::string()>& make,
                       std::source_location caller = std::source_location::current()) const;

    const std::deque<PackedAsset>& Assets() const { return assets; }
    const std::vector<Reference>& References() const { return references; }
    const std::vector<std::function<void()>>& Checks() const { return checks; }

private:
    const Workshop& workshop;
    const Description* description = nullptr;
    std::string path;
    Place place;
    std::optional<Node> document;
    std::deque<PackedAsset> assets;
    std::vector<Reference> references;
    std::vector<std::function<void()>> checks;
};

} // namespace packer
