// The folders of saved progress that could not be read as the run began. While there are any, the start-up goes no
// further than a screen that names them, so that the game writes nothing over what may still be rescued.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace glimmets::UnreadableSaves
{

/// Holds until the run is reset.
void Report(std::filesystem::path folder);
const std::vector<std::filesystem::path>& Folders();

/// How to begin again with what cannot be read set aside, given by whoever knows where each file lies. It may report
/// folders anew.
void OfferFreshStart(std::function<void()> startAfresh);
bool CanStartAfresh();
/// Forgets the folders reported so far and sets their files aside; the game must then start up again.
void StartAfresh();

} // namespace glimmets::UnreadableSaves
