/*
 * Starts a player save and suspends the calling routine until the save's callback runs or the
 * network manager is idle.
 */
#include "game/net/SaveAndWait.h"

#include "game/net/NetworkManager.h"

namespace glimmets
{

Routine SaveAndWait(bool showConnectionWait)
{
    // Shared with the callback, which may be held for longer than this routine runs.
    const auto finished = std::make_shared<bool>(false);
    NetworkManager::SavePlayer([finished] { *finished = true; }, showConnectionWait);
    co_await Until([&] { return *finished || !NetworkManager::IsBusy(); });
}

} // namespace glimmets
