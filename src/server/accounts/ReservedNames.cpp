#include "server/accounts/ReservedNames.h"

#include "engine/core/Strings.h"

namespace server::ReservedNames
{
namespace
{

const std::string& SystemSkeleton()
{
    static const std::string skeleton = engine::Strings::NameSkeleton("System");
    return skeleton;
}

const std::string& ComputerMarkSkeleton()
{
    static const std::string skeleton = engine::Strings::NameSkeleton("(CPU)");
    return skeleton;
}

} // namespace

bool IsInvisible(std::string_view name)
{
    return engine::Strings::NameSkeleton(name).empty();
}

bool PassesForSystem(std::string_view name)
{
    return engine::Strings::NameSkeleton(name) == SystemSkeleton();
}

bool PassesForComputer(std::string_view name)
{
    return engine::Strings::NameSkeleton(name).ends_with(ComputerMarkSkeleton());
}

} // namespace server::ReservedNames
