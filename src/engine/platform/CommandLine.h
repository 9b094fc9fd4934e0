// The words of the command line that the game reads itself, kept for whoever asks later in the run.
#pragma once

#include <string>
#include <vector>

namespace engine::Platform
{

// The program's name, then the words. Empty until set.
std::vector<std::string> CommandLineArguments();
void SetCommandLineArguments(std::vector<std::string> arguments);

} // namespace engine::Platform
