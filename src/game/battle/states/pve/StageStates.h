// The states that bring a mission's stages on.
#pragma once

#include "game/battle/states/common/ArenaInitializationState.h"
#include "game/battle/states/common/ArenaIntroState.h"
#include "game/battle/states/common/StageTransitionState.h"

namespace glimmets::GameStates::Arena::Pve
{

// Adds the mission's preloads and the step to the intro; the rest is inherited from the common
// initialization.
class GameInitState : public Common::ArenaInitializationState
{
public:
    using ArenaInitializationState::ArenaInitializationState;

private:
    void PreloadData() override;
    void MoveToNextState() override;
};

class ArenaIntroState : public Common::ArenaIntroState
{
public:
    using Common::ArenaIntroState::ArenaIntroState;

private:
    void MoveToNextState() override;
    std::string MusicGroup() const override;
};

// Has two ways out, both chosen by the inherited code: back into the turn cycle for the next
// stage, or to the end of the battle.
class StageTransitionState : public Common::StageTransitionState
{
public:
    using Common::StageTransitionState::StageTransitionState;

private:
    void MoveToNextState() override;
    void MoveToGameOverState() override;
};

} // namespace glimmets::GameStates::Arena::Pve
