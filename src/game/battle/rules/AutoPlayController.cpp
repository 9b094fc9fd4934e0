#include "game/battle/rules/AutoPlayController.h"

#include "game/devtools/cheats/Cheat.h"

namespace glimmets
{

void AutoPlayController::ToggleAutoPlay()
{
    isInAutoPlayMode = !isInAutoPlayMode;
    OnAutoPlayModeChange(isInAutoPlayMode);
}

#if GLIMMETS_DEVELOPER
bool AutoPlayController::CheatUnlockPassivePlayButtonClicked(bool change)
{
    if (change)
        *isDebugAutoPlayEnabled = !*isDebugAutoPlayEnabled;
    return *isDebugAutoPlayEnabled;
}
#endif

CHEAT_VALUE("Missions/Unlock Auto-Play", AutoPlayController::CheatUnlockPassivePlayButtonClicked);

} // namespace glimmets
