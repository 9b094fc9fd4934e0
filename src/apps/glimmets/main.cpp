// The game.
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/FatalSignals.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "launcher/RunningGame.h"

#include <CLI/CLI.hpp>

namespace
{

// The usage line shows the words that may follow the options, where the library would count them.
class UsageWithWords : public CLI::Formatter
{
public:
    // A positional option appears as its type name in brackets, here "[record | play RECORDING]".
    // Named options keep the library's own form.
    std::string make_option_usage(const CLI::Option* option) const override
    {
        return option->get_positional() ? "[" + option->get_type_name() + "]" : Formatter::make_option_usage(option);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Comes first, so that option parsing and the opening of the window are covered as well.
    engine::FatalSignals::Install("glimmets");
    launcher::Options options;
    CLI::App commandLine("Glimmets: aim, launch and bounce your heroes to victory.", "glimmets");
    options.AddTo(commandLine);
    // Listed in the footer instead, where each word gets its example.
    commandLine.add_option("playback", options.playback)
        ->expected(0, 2)
        ->type_name("record | play RECORDING")
        ->group("");
    commandLine.formatter(std::make_shared<UsageWithWords>());
    commandLine.footer("Words after the options:\n"
                       "  record                      Note every button pressed from the start; a developer build's\n"
                       "                              debug panel saves them as Recording.xml in the data folder\n"
                       "                              e.g. glimmets record\n"
                       "  play RECORDING              Press the buttons of a recording again, by its asset id\n"
                       "                              e.g. glimmets play Dev/Recordings/ToTheArena");
    // Returns from main on --help or a wrong option, before a window has been opened.
    CLI11_PARSE(commandLine, argc, argv);
    try
    {
        // Declared before the game, and so destroyed after it: the game is torn down while its
        // window still exists. Swapping the two lines would reverse that.
        engine::Window window({.title = "Glimmets", .width = options.width, .height = options.height});
        const launcher::RunningGame game(options);
        window.SetIcon(engine::Resources::Load<engine::Texture>("UI/Boot/Icon")->Pixels());
        engine::Mixer::Open();
        // The whole session is played inside this call, with the mixer opened just before it and
        // closed once it returns.
        engine::FrameLoop::RunInRealTime();
        engine::Mixer::Close();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        // Leaving the try block has already destroyed the game and its window, so the message box
        // does not appear over a frozen screen. The text is printed first, so a terminal has it
        // while the box is still open.
        fmt::print(stderr, "glimmets: {}\n", error.what());
        // Started from a desktop, the player would otherwise see nothing at all.
        engine::Platform::ShowErrorMessage("Glimmets cannot go on", error.what());
        return EXIT_FAILURE;
    }
}
