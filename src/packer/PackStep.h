#pragma once

#include "packer/PackJob.h"

// A kind of source is taught to the packer by defining one of these in the step's own file:
//
//     const PackStep step{"material", PackMaterial};

namespace packer
{

class Catalogue;

/// Packs the YAML documents with that `kind`, or the files with that extension (".svg"). Steps run side by side on
/// several threads, so they must leave the engine's objects alone. A step without a function packs nothing, for
/// sources that another step gathers.
struct PackStep
{
    using Function = std::function<void(PackJob&)>;

    PackStep(const std::string& kind, Function pack);
    static const Function* Find(const std::string& kind);
};

/// Packs the documents with that `kind` after all the others (a kind may have both steps), one at a time on the main
/// thread, while `Resources` serves everything packed so far. `Catalogue::DigestOf` gives it a cache key for the assets
/// it reads.
struct LateStep
{
    using Function = std::function<void(PackJob&, const Catalogue&)>;

    LateStep(const std::string& kind, Function pack);
    static const Function* Find(const std::string& kind);
};

/// Rewrites each object of a template or scene before it is read. It takes the lower-case keys that it knows out of
/// the object, and adds components and `children` in their place.
struct NodeShorthand
{
    using Function = std::function<void(Node& object, PackJob&)>;

    explicit NodeShorthand(Function rewrite);
    static const std::vector<Function>& All();
};

} // namespace packer
