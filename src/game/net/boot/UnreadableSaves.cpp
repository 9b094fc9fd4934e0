#include "game/net/boot/UnreadableSaves.h"

#include "engine/core/Lifetime.h"

namespace glimmets::UnreadableSaves
{
namespace
{

engine::RunState<std::vector<std::filesystem::path>> folders;

} // namespace

void Report(std::filesystem::path folder)
{
    if (std::ranges::find(*folders, folder) == folders->end())
        folders->push_back(std::move(folder));
}

const std::vector<std::filesystem::path>& Folders()
{
    return *folders;
}

} // namespace glimmets::UnreadableSaves
