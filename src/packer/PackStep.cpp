/*
 * Keeps the registries that steps and shorthands enter by being constructed, and that are then
 * searched by kind or listed. No lock guards them, so registration must be over before several
 * threads search.
 */
#include "packer/PackStep.h"

namespace packer
{
namespace
{

template <class Function>
std::map<std::string, Function>& Steps()
{
    // Made on the first call, so steps in other source files can register in whatever order those
    // files are initialised. Each function type has its own map, which lets one kind have both
    // steps.
    static std::map<std::string, Function> steps;
    return steps;
}

template <class Function>
void AddStep(const std::string& kind, Function pack)
{
    if (!Steps<Function>().emplace(kind, std::move(pack)).second)
        throw std::logic_error("Two pack steps for " + kind);
}

template <class Function>
const Function* FindStep(const std::string& kind)
{
    const auto found = Steps<Function>().find(kind);
    // Null means that the kind has no such step, while a pointer to an empty function means a step
    // that packs nothing.
    return found == Steps<Function>().end() ? nullptr : &found->second;
}

std::vector<NodeShorthand::Function>& Shorthands()
{
    static std::vector<NodeShorthand::Function> shorthands;
    return shorthands;
}

} // namespace

PackStep::PackStep(const std::string& kind, Function pack)
{
    AddStep(kind, std::move(pack));
}

const PackStep::Function* PackStep::Find(const std::string& kind)
{
    return FindStep<Function>(kind);
}

LateStep::LateStep(const std::string& kind, Function pack)
{
    AddStep(kind, std::move(pack));
}

const LateStep::Function* LateStep::Find(const std::string& kind)
{
    return FindStep<Function>(kind);
}

NodeShorthand::NodeShorthand(Function rewrite)
{
    Shorthands().push_back(std::move(rewrite));
}

const std::vector<NodeShorthand::Function>& NodeShorthand::All()
{
    return Shorthands();
}

} // namespace packer
