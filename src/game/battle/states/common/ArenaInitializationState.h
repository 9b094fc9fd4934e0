// Builds a playable arena behind the load screen, at most one step a frame.
#pragma once

#include "game/battle/states/common/ArenaState.h"

namespace glimmets::GameStates::Arena::Common
{

class ArenaInitializationState : public ArenaState
{
public:
    using ArenaState::ArenaState;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    virtual void PreloadData() = 0;
    virtual void MoveToNextState() = 0;

    // Makes the hit flash's shader, the floating texts and every actor's effects ahead of their first use.
    static void PrecacheEffects();

private:
    enum class EInitSubstate
    {
        PrepareHUD,
        PrepareMenu,
        PrepareAssets,
        WaitForAssets,
        SpawnLevels,
        WaitForLevelsToSpawn,
        SpawnActors,
        PreloadData,
        PreloadByproductAssets,
        WaitByproductAssets,
        Exit
    };

    bool MustWait() const;
    void DoStep(EInitSubstate step);

    EInitSubstate currentInitSubstate = EInitSubstate::PrepareHUD;
    bool loadingByproductAssets = false;
};

} // namespace glimmets::GameStates::Arena::Common
