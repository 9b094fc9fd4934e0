/*
 * Packs a folder of content sources into an output folder, printing each fault that the packer
 * returns and exiting with 1 if there was a fault or an exception, otherwise with 0.
 */
#include "packer/Packer.h"
#include "packer/StepCache.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
try
{
    packer::PackOptions options;
    CLI::App app("Packs the game's content into built-in resources, bundles and server files.");
    app.add_option("content", options.content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", options.output, "The folder to pack into")->required();
    app.add_option("--cache", options.caches, "A folder for the results of slow steps, besides the user's cache");
    CLI11_PARSE(app, argc, argv);
    // Added after the folders given with --cache, so those come first in the list. There may be no
    // user folder, and then only they are used.
    if (const auto folder = packer::StepCache::UserFolder())
        options.caches.push_back(*folder);

    const std::vector<std::string> faults = packer::Pack(options);
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? 0 : 1;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "glimmets-pack: {}\n", error.what());
    return 1;
}
