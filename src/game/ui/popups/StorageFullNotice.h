// Tells the player, once a run, that the device has no room left, the first time the game's settings cannot be saved
// for it. Play goes on meanwhile; the settings are written once there is room again.
#pragma once

namespace glimmets::StorageFullNotice
{

// Safe to call at every start of the game: it listens once.
void Listen();

} // namespace glimmets::StorageFullNotice
