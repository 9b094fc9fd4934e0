// Whether the planner may play the player's heroes in this battle, and whether it does. Every battle starts with it
// off.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class BaseTileData;

class AutoPlayController
{
public:
    using AutoPlayModeChangeDelegate = Delegate<void(bool)>;

    // A developer's switch that makes every tile count as unlocked.
    static inline RunState<bool> isDebugAutoPlayEnabled;

    Event<bool> OnAutoPlayModeChange;

    explicit AutoPlayController(bool autoplayAllowed) : isAutoPlayAllowed(autoplayAllowed) {}

    bool IsAutoPlayAllowed() const { return isAutoPlayAllowed; }
    bool IsInAutoPlayMode() const { return isInAutoPlayMode; }
    // Does not ask for the permission: the HUD offers the switch only where there is one.
    void ToggleAutoPlay();

    // After a win: makes the tile's permission a pending reward, if the battle has earned it.
    static void TryAwardPassivePlay(BaseTileData& missionData);

#if GLIMMETS_DEVELOPER
    static bool CheatUnlockPassivePlayButtonClicked(bool change);
#endif

private:
    bool isAutoPlayAllowed;
    bool isInAutoPlayMode = false;
};

} // namespace glimmets
