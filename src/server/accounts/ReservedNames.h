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
/// It holds what no name needs and what would hide what it is, or turn it round: a control character, a blank glyph,
/// a format character such as a bidirectional control, any other character that may draw as nothing, a noncharacter,
/// or a mark of another script than the letter it follows.
bool HasHiddenCharacters(std::string_view name);
/// It piles more marks on one letter than `MostMarksOnOneLetter`, which would spill over what is drawn around it.
bool PilesUpMarks(std::string_view name);
/// It would read as the chat's own voice.
bool PassesForSystem(std::string_view name);
/// It would read as the name of a guild or player that the computer plays, which end in "(CPU)".
bool PassesForComputer(std::string_view name);

} // namespace server::ReservedNames
