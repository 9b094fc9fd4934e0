// The folders of saved progress that could not be read as the run began. While there are any, the start-up goes no
// further than a screen that names them, so that the game writes nothing over what may still be rescued.
#pragma once

#include <filesystem>
#include <vector>

namespace glimmets::UnreadableSaves
{

/// Holds until the run is reset.
void Report(std::filesystem::path folder);
const std::vector<std::filesystem::path>& Folders();

} // namespace glimmets::UnreadableSaves
