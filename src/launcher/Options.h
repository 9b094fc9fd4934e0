// How to start the game, as the command line of any of its programs says it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace CLI
{
class App;
}

namespace launcher
{

struct Options
{
    // Adds --data, --server, --seed, --size, --scene and --version, which write to this object.
    void AddTo(CLI::App& commandLine);

    // Empty for the program's default.
    std::filesystem::path dataFolder;
    // Empty to run a server inside the process.
    std::string serverUrl;
    std::optional<std::uint64_t> seed;
    int width = 720;
    int height = 1280;
    // Empty for none.
    std::string scene = "GameStart";
    // The local server's prepared account that a new player starts as.
    std::string profile;
    // "record", or "play" and the asset id of a recording: the game's own words after the program's name.
    std::vector<std::string> playback;
};

} // namespace launcher
