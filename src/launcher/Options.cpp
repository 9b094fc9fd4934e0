/*
 * Binds command-line options to the fields of this object. CLI11 writes to them while parsing, so
 * the object must stay alive and in place until then. An option that is not given leaves its field
 * at the default, and `profile` and `playback` have no option here.
 */
#include "launcher/Options.h"

#include "engine/platform/Platform.h"

#include <CLI/CLI.hpp>

namespace launcher
{

void Options::AddTo(CLI::App& commandLine)
{
    commandLine.set_version_flag("--version", "Glimmets " + engine::Platform::VersionName());
    commandLine.add_option("--data", dataFolder, "The folder for progress and settings")->type_name("DIR");
    commandLine.add_option("--server", serverUrl, "Play on this server instead of the built-in one")->type_name("URL");
    commandLine.add_option("--seed", seed, "Where the random numbers start")->type_name("N");
    commandLine.add_option("--scene", scene, "The first scene")->type_name("NAME")->capture_default_str();
    const auto setSize = [this](const std::pair<int, int>& size) { std::tie(width, height) = size; };
    // "720x1280" is split at the x, and each number must lie from 64 to 8192. The empty
    // description keeps that range out of the help text.
    commandLine.add_option_function<std::pair<int, int>>("--size", setSize, "The window's size in pixels")
        ->delimiter('x')
        ->check(CLI::Range(64, 8192).description(""))
        ->type_name("WxH");
}

} // namespace launcher
