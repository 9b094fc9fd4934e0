// Compares the engine's version with the oldest that the game is known to run on.
#pragma once

#include <string_view>
#include <vector>

namespace glimmets::MinimumEngineVersionChecker
{

/// The numbers of a version such as "1.2.0f3".
std::vector<int> GetValues(std::string_view text);
bool CheckIsValid();

} // namespace glimmets::MinimumEngineVersionChecker
