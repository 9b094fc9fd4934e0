// What the cheats of several features, and the debug panel, have in common.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

namespace CheatUtils
{
void ShortcutToBattle(const std::string& missionID);
void EnsurePlayerLevel(int desiredLevel);

/// These two quit the game once the server has agreed.
void ResetPlayer(Callback beforeQuitting = {});
void CopyPreparedPlayer();
} // namespace CheatUtils

} // namespace glimmets
