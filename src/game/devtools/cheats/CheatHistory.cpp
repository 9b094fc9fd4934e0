/*
 * Keeps the short list of run cheats in memory and rewrites its file whenever a new path goes in.
 */
#include "game/devtools/cheats/CheatHistory.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"

namespace glimmets::Cheats
{
using namespace engine;

std::filesystem::path CheatHistory::SaveFilePath()
{
    return Platform::DataFolder().string() + "/cheat.history";
}

CheatHistory::CheatHistory()
{
    if (Files::Exists(SaveFilePath()))
        history = Strings::Lines(Files::ReadText(SaveFilePath()));
}

void CheatHistory::Push(const std::string& treePath)
{
    if (std::ranges::count(history, treePath) > 0)
        return;
    history.insert(history.begin(), treePath);
    // With a limit of 1, pushing "C/D" onto "A/B" gives two entries for a moment, then just "C/D".
    history.resize(std::min(history.size(), historyMaxSize));
    Save();
}

void CheatHistory::Save() const
{
    Files::WriteText(SaveFilePath(), Strings::Join("\n", history) + "\n");
}
} // namespace glimmets::Cheats
