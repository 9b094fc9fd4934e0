/*
 * Keeps a list of folders without duplicates and one callback, both as state of the run. Reports
 * fill the list, and starting afresh empties it and runs the callback.
 */
#include "game/net/boot/UnreadableSaves.h"

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"

namespace glimmets::UnreadableSaves
{
namespace
{

engine::RunState<std::vector<std::filesystem::path>> folders;
engine::RunState<std::function<void()>> freshStart;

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

void OfferFreshStart(std::function<void()> startAfresh)
{
    *freshStart = std::move(startAfresh);
}

bool CanStartAfresh()
{
    return static_cast<bool>(*freshStart);
}

void StartAfresh()
{
    if (!CanStartAfresh())
        throw engine::InvalidOperationError("Nothing knows how to start afresh");
    // Cleared before the callback runs, since that may report folders anew and clearing later
    // would lose them.
    folders->clear();
    (*freshStart)();
}

} // namespace glimmets::UnreadableSaves
