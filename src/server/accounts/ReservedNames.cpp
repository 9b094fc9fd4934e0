/*
 * Tests names by their skeletons, in which look-alikes compare equal, and by the characters and
 * marks they contain. The skeletons of the reserved names are built on first use and kept.
 */
#include "server/accounts/ReservedNames.h"

#include "engine/core/Strings.h"

namespace server::ReservedNames
{
namespace
{

namespace Strings = engine::Strings;

const Strings::NameSkeletons& SystemSkeleton()
{
    static const Strings::NameSkeletons skeleton = Strings::NameSkeleton(System);
    return skeleton;
}

const Strings::NameSkeletons& ComputerMarkSkeleton()
{
    static const Strings::NameSkeletons skeleton = Strings::NameSkeleton("(CPU)");
    return skeleton;
}

} // namespace

bool IsInvisible(std::string_view name)
{
    return Strings::NameSkeleton(name).IsEmpty();
}

bool HasHiddenCharacters(std::string_view name)
{
    const auto isHidden = [](char32_t c) {
        return Strings::IsControl(c) || Strings::IsBlankGlyph(c) || Strings::IsIgnorable(c) ||
               Strings::IsNoncharacter(c);
    };
    // Marks are judged against the letter they follow, so that check takes the whole name, not one
    // character.
    return std::ranges::any_of(Strings::ToUtf32(name), isHidden) || Strings::HasMarkOfAnotherScript(name);
}

bool PilesUpMarks(std::string_view name)
{
    // Four marks on one character still pass; five do not.
    return Strings::MostMarksOnOneCharacter(name) > MostMarksOnOneLetter;
}

bool PassesForSystem(std::string_view name)
{
    return Strings::NameSkeleton(name).ReadAlike(SystemSkeleton());
}

bool PassesForComputer(std::string_view name)
{
    // Only the ending is compared, so "Anna (CPU)" is caught whatever precedes the mark.
    return Strings::NameSkeleton(name).EndsAlike(ComputerMarkSkeleton());
}

} // namespace server::ReservedNames
