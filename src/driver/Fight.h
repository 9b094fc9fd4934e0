// Plays a battle as a beginner would, with real drags: each hero is launched straight at the nearest foe.
#pragma once

namespace driver
{

class Driver;

// Returns when the result is decided, or when the game stands still for something on the screen to be answered. Throws
// DriveError when no battle is running, or it does not come to an end.
void Fight(Driver& driver);

} // namespace driver
