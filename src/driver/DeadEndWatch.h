// Tells when random play has led the game into a dead end: a load screen or input blocker that stays up, or menus and
// a battle that stay as they are however the game is tapped. Time is the game's unscaled time.
#pragma once

#include <optional>
#include <string>

namespace driver
{

class DeadEndWatch
{
public:
    // A wait that a player would give up on.
    static constexpr double longestCover = 60;
    // Long enough for a few dozen backs and a few hundred taps.
    static constexpr double longestStay = 300;

    // Once the game has been stuck for too long, says how.
    std::optional<std::string> Look();

    // The scenes, the menu stack from the top down, and the battle's state if one is running.
    static std::string Place();

private:
    std::optional<double> coveredSince;
    std::string lastPlace;
    std::string placeBefore;
    double placeSince = 0;
    double lastLook = 0;
};

} // namespace driver
