// Names that only the server itself gives out, and whether a name that a player chose would pass for one. Names are
// compared in the form in which look-alikes are equal, so that invisible characters, letters of other scripts and
// full-width forms do not get round the check.
#pragma once

#include <string_view>

namespace server::ReservedNames
{

/// Nothing of it would be seen.
bool IsInvisible(std::string_view name);
/// It would read as the chat's own voice.
bool PassesForSystem(std::string_view name);
/// It would read as the name of a guild or player that the computer plays, which end in "(CPU)".
bool PassesForComputer(std::string_view name);

} // namespace server::ReservedNames
