// Plays a ladder fight against another player's stored squad: one stage, on which the sides alternate actor by actor.
#pragma once

#include "game/battle/machine/GameStateMachine.h"
#include "game/social/pvp/PvpRecords.h"

namespace glimmets
{

struct PvpContext : GSMContext
{
    PvpContext(Opponent opponent, PvpSquad opponentSquad)
        : opponent(std::move(opponent)), opponentSquad(std::move(opponentSquad))
    {
    }
    Opponent opponent;
    PvpSquad opponentSquad;
};

class PvpStateMachine : public GameStateMachine<PvpContext>
{
public:
    using Context = PvpContext;

private:
    void ConfigureFrom(const Context& context) override;
    const std::type_info& InitialState() const override;
    void BuildStateMachine() override;
    std::string Id() const override { return "Pvp"; }
};

} // namespace glimmets
