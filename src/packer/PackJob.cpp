/*
 * Carries one source through packing: the constructors fix its path and place, reads go to the
 * shared Workshop, and assets, references and checks gather in the job for the run to collect. The
 * Workshop is held by reference, so it must outlive the job. No lock guards the gathered lists, so
 * a job belongs to one thread at a time.
 */
#include "packer/PackJob.h"

#include "engine/assets/AssetPath.h"
#include "packer/Problems.h"
#include "packer/StepCache.h"
#include "packer/source/SourceTree.h"

namespace packer
{

PackJob::PackJob(const Workshop& workshop, const Description& description)
    : workshop(workshop), description(&description), path(description.path), place(description.source->Where())
{
}

PackJob::PackJob(const Workshop& workshop, const std::string& file)
    : workshop(workshop), path(engine::AssetPath::WithoutExtension(file)), place(file, 1)
{
}

const Node& PackJob::Document()
{
    // Expanded on the first call and kept, so later calls get the same node. A job made from a
    // plain file has no description and gets a node that carries just its place.
    if (!document)
        document = description ? workshop.library.Expand(*description) : Node(place);
    return *document;
}

const std::string& PackJob::Bytes() const
{
    return workshop.sources.Read(std::string(place.file));
}

Node PackJob::Expand(const Node& name, std::string_view preferredKind) const
{
    return workshop.library.Expand(workshop.library.Find(name.AsText(), name.Where(), preferredKind));
}

PackedAsset& PackJob::Emit(std::string kind, std::string bytes)
{
    return EmitAt(path, std::move(kind), std::move(bytes));
}

PackedAsset& PackJob::EmitPart(std::string_view name, std::string kind, std::string bytes)
{
    // With the path "ui/button" and the name "down" this gives "ui/button#down".
    return EmitAt(fmt::format("{}#{}", path, name), std::move(kind), std::move(bytes));
}

PackedAsset& PackJob::EmitAt(std::string assetPath, std::string kind, std::string bytes)
{
    // A deque leaves its elements in place as it grows at the end, so the reference returned here,
    // and the pointers that the run takes to assets, survive later calls.
    return assets.emplace_back(PackedAsset{std::move(assetPath), std::move(kind), std::move(bytes), place});
}

void PackJob::Require(std::string assetPath, const Place& where)
{
    references.push_back({Reference::Kind::Dependency, std::move(assetPath), where});
}

void PackJob::Mention(std::string assetPath, const Place& where)
{
    references.push_back({Reference::Kind::Mention, std::move(assetPath), where});
}

void PackJob::RequireText(const Node& key)
{
    references.push_back({Reference::Kind::TextKey, key.AsText(), key.Where()});
}

void PackJob::Report(const Place& where, const std::string& message) const
{
    workshop.problems.Add(where, message);
}

bool PackJob::Guard(const Place& where, const std::function<void()>& work) const
{
    return workshop.problems.Guard(where, work);
}

std::string PackJob::Cached(std::string_view inputs, const std::function<std::string()>& make,
                            std::source_location caller) const
{
    return workshop.cache.Get(caller.file_name(), inputs, make);
}

} // namespace packer
