// Runs the pachinko mode: level after level, until the player leaves for the campaign map.
#pragma once

#include "game/battle/machine/GameStateMachine.h"
#include "game/pachinko/PachinkoData.h"

namespace glimmets
{

struct PachinkoContext : GSMContext
{
    explicit PachinkoContext(EPachinkoDifficulty difficulty) : difficulty(difficulty) {}

    EPachinkoDifficulty difficulty;
};

class PachinkoStateMachine : public GameStateMachine<PachinkoContext>
{
public:
    using Context = PachinkoContext;

    EPachinkoDifficulty Difficulty() const { return difficulty; }

private:
    void ConfigureFrom(const Context& context) override { difficulty = context.difficulty; }
    const std::type_info& InitialState() const override;
    void BuildStateMachine() override;
    std::string Id() const override { return "Pachinko"; }
    void OnDestroy() override;

    EPachinkoDifficulty difficulty = EPachinkoDifficulty::EASY;
};

} // namespace glimmets
