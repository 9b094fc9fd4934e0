// What the cheats of several features, and the debug panel, have in common, and the cheats of the developer tools
// themselves.
#pragma once

#include "game/Prelude.h"

#if GLIMMETS_DEVELOPER
#include "game/devtools/cheats/CheatItem.h"
#endif

namespace glimmets
{

namespace CheatUtils
{
void ShortcutToBattle(const std::string& missionID);
/// Only closes the cheat menu: the caller has set the hero up already.
void ShortcutToHeroDetailPanel(const std::string& heroTag, int panelIndex);
void EnsurePlayerLevel(int desiredLevel);

/// These two quit the game once the server has agreed; `beforeQuitting` runs only then. A request that the queue
/// refuses is told to the player, and nothing happens.
void ResetPlayer(Callback beforeQuitting = {});
void CopyPreparedPlayer();
/// Tells the player that the server could not take a request now; `nothingDone` says what was therefore left alone.
void TellRefusal(const std::string& title, const std::string& nothingDone);

#if GLIMMETS_DEVELOPER
/// Asks for the bloom camera, or gives it back.
bool CheatUseBloom(bool change);
#endif
} // namespace CheatUtils

#if GLIMMETS_DEVELOPER
/// The developers' panels of the servers and of the asset library. Closing one brings the cheat menu back.
namespace CheatControlPanels
{
Cheats::CheatItem::List CheatGetPanels();
void ShowPanel(const std::string& panelPath);
} // namespace CheatControlPanels

/// Opens each of the game's stock popups with sample texts.
namespace CheatPopupTester
{
struct Entry
{
    std::string Name;
    Callback PushMenu;
};

std::vector<Entry> GetEntries();
/// The entries, last first.
Cheats::CheatItem::List CheatPushMenu();
} // namespace CheatPopupTester

namespace CheatResetPlayer
{
/// Wipes the player on the server, and then the preferences, and quits.
void ResetPlayerDataFromServer();
} // namespace CheatResetPlayer

namespace Cheat10MinAssetsRecording
{
/// As a reset of the player, and the next start then notes for ten minutes which assets it uses.
void CheatRecord10MinAssets();
} // namespace Cheat10MinAssetsRecording
#endif

} // namespace glimmets
