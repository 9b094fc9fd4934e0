// The game.
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "launcher/RunningGame.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    launcher::Options options;
    CLI::App commandLine("Glimmets: aim, launch and bounce your heroes to victory.", "glimmets");
    options.AddTo(commandLine);
    commandLine.add_option("playback", options.playback, "record, or play and the id of a recording")
        ->expected(0, 2)
        ->type_name("WORDS");
    CLI11_PARSE(commandLine, argc, argv);
    try
    {
        engine::Window window({.title = "Glimmets", .width = options.width, .height = options.height});
        const launcher::RunningGame game(options);
        window.SetIcon(engine::Resources::Load<engine::Texture>("UI/Boot/Icon")->Pixels());
        engine::Mixer::Open();
        engine::FrameLoop::RunInRealTime();
        engine::Mixer::Close();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "glimmets: {}\n", error.what());
        // Started from a desktop, the player would otherwise see nothing at all.
        engine::Platform::ShowErrorMessage("Glimmets cannot go on", error.what());
        return EXIT_FAILURE;
    }
}
