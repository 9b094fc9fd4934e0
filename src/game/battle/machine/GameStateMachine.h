// The component that drives one battle or mini-game: it owns one object per state type and updates the current one.
// A switch happens inside the call that asks for it, so a state asks as its last action.
#pragma once

#include "game/battle/machine/GameState.h"
#include "game/foundation/EventManager.h"

namespace glimmets
{

class ArenaData;

// What a machine needs in order to start.
struct GSMContext
{
    virtual ~GSMContext() = default;
};

// Goes with each "<State>.Enter" notification.
struct GameStateArgs : EventArgs
{
    explicit GameStateArgs(std::string summary) : summary(std::move(summary)) {}
    // What a tutorial hook on the entry compares its argument with: the run, such as the mission's tile id.
    std::string ToString() const override { return summary; }
    std::string summary;
};

class GameStateMachineBase : public Component
{
public:
    // Null in a mode that is no battle. Shared, because the post-battle screens outlast the machine.
    const std::shared_ptr<ArenaData>& GetArenaData() const { return arenaData; }
    // Null until the machine's first frame.
    GameState* CurrentState() const { return currentState; }
    bool LoadingComplete() const;

    virtual void Configure(const GSMContext& context) = 0;
    void Shutdown();

    template <std::derived_from<GameState> State>
    void SetState()
    {
        SetState(typeid(State));
    }

    template <class State>
    bool IsIn() const
    {
        return dynamic_cast<const State*>(currentState) != nullptr;
    }

protected:
    virtual const std::type_info& InitialState() const = 0;
    virtual void BuildStateMachine() = 0;
    virtual std::string Id() const = 0;

    template <std::derived_from<GameState>... States>
    void AddState()
    {
        (gameStates.Add(typeid(States), std::make_unique<States>(*this)), ...);
    }

    std::shared_ptr<ArenaData> arenaData;

private:
    void Start() override;
    void Update() override;
    void SetState(const std::type_info& type);

    GameState* currentState = nullptr;
    OrderedMap<std::type_index, std::unique_ptr<GameState>> gameStates;
};

using IGameStateMachine = GameStateMachineBase;

template <class ContextType>
class GameStateMachine : public GameStateMachineBase
{
public:
    void Configure(const GSMContext& context) final
    {
        const auto* own = dynamic_cast<const ContextType*>(&context);
        if (!own)
            throw InvalidCastError(Name() + " needs a " + ReadableName(typeid(ContextType)));
        ConfigureFrom(*own);
    }

protected:
    virtual void ConfigureFrom(const ContextType& context) = 0;
};

} // namespace glimmets
