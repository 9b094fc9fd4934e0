// Plays a script against the game, without a display.
#include "driver/Driver.h"
#include "driver/Script.h"

#include <CLI/CLI.hpp>

namespace
{

// Shared by the command line and the script's own options, so that both accept the same ones.
void AddOptions(CLI::App& commandLine, launcher::Options& options)
{
    options.AddTo(commandLine);
    commandLine.add_option("--profile", options.profile, "Start from this prepared account")->type_name("NAME");
}

// Parsed by an app of its own, which knows no SCRIPT argument. A bad option throws, and main
// reports it like any other error.
launcher::Options OptionsOf(const driver::Script& script)
{
    launcher::Options options;
    CLI::App firstLine;
    AddOptions(firstLine, options);
    firstLine.parse(script.Options());
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    launcher::Options options;
    std::string path;
    CLI::App commandLine("Plays a script against Glimmets, without a display.", "glimmets-drive");
    AddOptions(commandLine, options);
    commandLine.add_option("SCRIPT", path, "The script, or - for standard input")->required();
    commandLine.footer(driver::Script::Help());
    // This first pass is needed to learn the script's path. It also ends the program on --help or
    // a wrong option.
    CLI11_PARSE(commandLine, argc, argv);
    try
    {
        std::ifstream file;
        if (path != "-" && (file.open(path), !file))
            throw driver::DriveError("Cannot read " + path);
        driver::Script script(path == "-" ? std::cin : file, path);
        // This replaces what the first pass found. The second pass writes into the same variable:
        // with --profile A in the script and --profile B on the command line, B is used.
        options = OptionsOf(script);
        // Again, so that the command line wins over the script.
        commandLine.parse(argc, argv);

        engine::Log::SetPrintedLevel(engine::LogLevel::Warning);
        driver::Driver game(options);
        script.Play(game, std::cout);
        game.Quit();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "glimmets-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
