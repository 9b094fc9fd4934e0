// Plays one mission: rounds of a player turn and an enemy turn, one actor at a time, stage after stage.
#pragma once

#include "game/battle/machine/GameStateMachine.h"

namespace glimmets
{

class BaseTileData;

struct PveContext : GSMContext
{
    explicit PveContext(std::shared_ptr<BaseTileData> missionData) : missionData(std::move(missionData)) {}
    std::shared_ptr<BaseTileData> missionData;
};

class PveStateMachine : public GameStateMachine<PveContext>
{
public:
    using Context = PveContext;

private:
    void ConfigureFrom(const Context& context) override;
    const std::type_info& InitialState() const override;
    void BuildStateMachine() override;
    std::string Id() const override;
};

} // namespace glimmets
