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

// The flags as the digits of a three-digit number, the first star the hundreds.
template <>
struct std::hash<glimmets::StarStatus>
{
    size_t operator()(const glimmets::StarStatus& stars) const
    {
        const auto [first, second, third] = stars.StarsCompleted;
        return 100 * size_t{first} + 10 * size_t{second} + size_t{third};
    }
};

namespace engine
{
DECLARE_CODEC(glimmets::StarStatus);
}
