// The tree paths of the cheats that were run last, most recent first, kept in a file between runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glimmets::Cheats
{
class CheatHistory
{
public:
    static std::filesystem::path SaveFilePath();

    CheatHistory();

    /// A path that is in the history already changes nothing.
    void Push(const std::string& treePath);
    void Save() const;
    std::vector<std::string> GetHistory() const { return history; }

private:
    static constexpr size_t historyMaxSize = 1;

    std::vector<std::string> history;
};
} // namespace glimmets::Cheats
