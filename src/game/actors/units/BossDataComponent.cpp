/*
 * Turns a "number/total" text into a boss's place in its series, and registers the boss types.
 */
#include "game/actors/units/BossDataComponent.h"

#include "engine/core/Parse.h"

namespace glimmets
{

REGISTER_TYPE(BossAttributeSet);
REGISTER_TYPE(BossDataComponent);

std::optional<BossRecurringInfo> BossRecurringInfo::Parse(std::string_view text)
{
    const size_t slash = text.find('/');
    if (slash == text.npos)
        return std::nullopt;
    const std::string_view rest = text.substr(slash + 1);
    const std::optional<int> number = TryParseInt(text.substr(0, slash));
    // A second slash ends the total, so "2/5/9" gives 2 and 5. Without one, the whole rest is
    // parsed.
    const std::optional<int> total = TryParseInt(rest.substr(0, rest.find('/')));
    if (!number || !total)
        return std::nullopt;
    return BossRecurringInfo{*number, *total};
}

} // namespace glimmets
