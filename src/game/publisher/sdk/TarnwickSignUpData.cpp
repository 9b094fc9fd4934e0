/*
 * Splits the text at the delimiter and reads its parts by position, so their order is fixed.
 */
#include "game/publisher/sdk/TarnwickSignUpData.h"

#include "engine/core/Strings.h"

namespace glimmets
{

void TarnwickSignUpData::Deserialize(std::string_view s)
{
    const std::vector<std::string> parts = engine::Strings::Split(s, delimiter);
    const auto part = [&](std::size_t index) {
        return index < parts.size() && parts[index] != "NULL" ? OptionalText(parts[index]) : std::nullopt;
    };
    // Just these two spellings count as yes; "1", "TRUE" or an absent part gives false. The parts
    // True, NULL and 1990 give true, false and "1990".
    const auto flag = [&](std::size_t index) { return part(index) == "True" || part(index) == "true"; };

    acceptedNewsletter = flag(0);
    passedCoppaCheck = flag(1);
    birthYear = part(2);
}

} // namespace glimmets
