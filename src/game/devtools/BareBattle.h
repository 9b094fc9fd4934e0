// A battle's data with no flow: no turn ever comes by itself. It lets abilities run in tools and tests.
#pragma once

#include "game/battle/machine/GameStateMachine.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{

class BareBattle : public GameStateMachineBase
{
public:
    void Configure(const GSMContext& /*context*/) override { arenaData = std::make_shared<ArenaData>(); }

private:
    struct Waiting : GameState
    {
        using GameState::GameState;
        void OnEnter() override {}
    };

    const std::type_info& InitialState() const override { return typeid(Waiting); }
    void BuildStateMachine() override { AddState<Waiting>(); }
    std::string Id() const override { return "bare"; }
};

} // namespace glimmets
