// Names that only the server itself gives out, and whether a name that a player chose would pass for one. Names are
// compared in the forms in which look-alikes are equal, so that invisible characters, letters of other scripts and
// full-width forms do not get round the check.
#pragma once

#include <string_view>

namespace server::ReservedNames
{

/// The chat's own voice.
constexpr const char* System = "System";
/// The most combining marks that a name may pile on one letter: room for the stacks of Thai, Tibetan or pointed Hebrew.
constexpr int MostMarksOnOneLetter = 4;

/// Nothing of it would be seen.
bool IsInvisible(std::string_view name);
/// It holds a control character or a blank glyph, which no name needs and which would hide what it is.
bool HasHiddenCharacters(std::string_view name);
/// It piles more marks on one letter than `MostMarksOnOneLetter`, which would spill over what is drawn around it.
bool PilesUpMarks(std::string_view name);
/// It would read as the chat's own voice.
bool PassesForSystem(std::string_view name);
/// It would read as the name of a guild or player that the computer plays, which end in "(CPU)".
bool PassesForComputer(std::string_view name);

} // namespace server::ReservedNames
