// Which of a mission's three stars are earned.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

struct StarStatus
{
    static const StarStatus All;
    static const StarStatus None;

    constexpr StarStatus() = default;
    constexpr StarStatus(bool first, bool second, bool third) : StarsCompleted{first, second, third} {}

    bool operator==(const StarStatus&) const = default;

    int Count() const { return static_cast<int>(std::ranges::count(StarsCompleted, true)); }
    bool AtLeastOne() const { return Count() > 0; }
    /// As in "True,False,True".
    std::string GetCommaSeparatedValues() const;
    /// Those of `newStars` that this lacks.
    StarStatus GetOnlyNewStarsFrom(const StarStatus& newStars) const;

    std::array<bool, 3> StarsCompleted{};
};

inline constexpr StarStatus StarStatus::All{true, true, true};
inline constexpr StarStatus StarStatus::None{};

} // namespace glimmets

namespace engine
{
DECLARE_CODEC(glimmets::StarStatus);
}
