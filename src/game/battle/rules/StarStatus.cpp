/*
 * Formats a mission's star flags, works out which stars are newly gained, and converts the flags
 * to and from JSON.
 */
#include "game/battle/rules/StarStatus.h"

#include "engine/core/Format.h"

namespace glimmets
{

std::string StarStatus::GetCommaSeparatedValues() const
{
    return Format("{0},{1},{2}", StarsCompleted[0], StarsCompleted[1], StarsCompleted[2]);
}

StarStatus StarStatus::GetOnlyNewStarsFrom(const StarStatus& newStars) const
{
    StarStatus gained;
    // On two flags, greater is true only for new set and old unset: old 1,0,0 with new 1,1,0 gives
    // 0,1,0.
    std::ranges::transform(newStars.StarsCompleted, StarsCompleted, gained.StarsCompleted.begin(), std::greater{});
    return gained;
}

} // namespace glimmets

namespace engine
{

void Codec<glimmets::StarStatus>::Read(const Json& json, glimmets::StarStatus& value, ReadContext&)
{
    const auto flags = FromJson<std::vector<bool>>(json["StarsCompleted"]);
    // A stored list that is too short leaves the remaining stars unearned, and surplus entries are
    // ignored.
    for (size_t star = 0; star < value.StarsCompleted.size(); ++star)
        value.StarsCompleted[star] = star < flags.size() && flags[star];
}

Json Codec<glimmets::StarStatus>::Write(const glimmets::StarStatus& value)
{
    const auto [first, second, third] = value.StarsCompleted;
    // AtLeastOne is derived from the flags, and Read does not use it.
    return Json::Object{{"AtLeastOne", value.AtLeastOne()}, {"StarsCompleted", Json::Array{first, second, third}}};
}

} // namespace engine
