#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Playhead.h"
#include "engine/animation/Pose.h"

namespace engine
{

class Animator;

struct AnimatorStateInfo
{
    // HashName of the state's name; 0 before the animator has entered a state.
    int32_t shortNameHash = 0;
    float length = 0;

    bool IsName(std::string_view name) const { return shortNameHash == HashName(name); }
};

// Code that a controller attaches to a state. Each animator has its own instance, and every enter is followed by
// exactly one exit, also when the object is deactivated or destroyed.
class StateBehaviour : public Object
{
public:
    // Throws when the class is no registered state behaviour or lacks one of the fields.
    static std::unique_ptr<StateBehaviour> Create(std::string_view className, const Json& fields);

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

// A parameter's name or the hash of it.
struct ParameterId
{
    constexpr ParameterId(int32_t hash) : hash(hash) {}
    constexpr ParameterId(const char* name) : hash(HashName(name)) {}
    constexpr ParameterId(std::string_view name) : hash(HashName(name)) {}
    ParameterId(const std::string& name) : hash(HashName(name)) {}

    int32_t hash;
};

// Runs a controller's state graph on its object. It enters the first states in the first animation phase after
// activation and makes at most one transition per layer and frame. Deactivation leaves the states and resets the
// parameters; values written while inactive are kept. A parameter the controller lacks reads as 0 and ignores writes.
class Animator : public Animated
{
public:
    static void Describe(Type<Animator>& type);

    Animator() : Animated(Stage::Poses) {}

    Handle<AnimatorController> Controller() const { return controller; }
    void SetController(Handle<AnimatorController> replacement);
    // Whether it is running: enabled, on an active object and with a controller.
    bool IsInitialized() const { return running && controller; }

    std::span<const AnimatorParameter> Parameters() const;
    bool HasParameter(ParameterId id) const { return IndexOf(id).has_value(); }
    bool GetBool(ParameterId id) const { return Get(id) != 0; }
    int GetInteger(ParameterId id) const { return static_cast<int>(Get(id)); }
    float GetFloat(ParameterId id) const { return static_cast<float>(Get(id)); }
    void SetBool(ParameterId id, bool value) { Set(id, value); }
    void SetInteger(ParameterId id, int value) { Set(id, value); }
    void SetFloat(ParameterId id, float value) { Set(id, value); }
    // A trigger stays set until a transition uses it.
    void SetTrigger(ParameterId id) { Set(id, 1); }
    void ResetTrigger(ParameterId id) { Set(id, 0); }

    AnimatorStateInfo CurrentState(size_t layer = 0) const;

    // Raised on deactivation, while the parameters still have their values.
    Event<> aboutToReset;
    float speed = 1;
    // Menus must open and close while the game is paused; clear it for what belongs to the arena.
    bool realTime = true;

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool Animate() override;

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;
    using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;

    struct LayerRun
    {
        std::optional<size_t> state;
        Playhead playhead;
        // The behaviours that are owed an exit.
        Behaviours entered;
        std::map<size_t, Behaviours> behavioursByState;
        // The state that is fading out, and where it was left.
        std::optional<size_t> previous;
        float previousTime = 0;
    };

    std::optional<size_t> IndexOf(ParameterId id) const;
    double ValueAt(size_t index) const;
    double Get(ParameterId id) const;
    void Set(ParameterId id, double value);

    const State& StateAt(size_t layer, size_t index) const { return controller->layers[layer].states[index]; }
    void StepLayer(size_t layer, float seconds);
    const Transition* FindTransition(size_t layer) const;
    bool UsesTrigger(const Transition& transition) const;
    void Take(size_t layer, const Transition& transition);
    void Enter(size_t layer, size_t state);
    void Exit(size_t layer);
    void Reset();
    void Sample();
    void AddToPose(const State& state, float time, float weight);

    Handle<AnimatorController> controller;
    // Parameters written since the last reset, by index.
    std::map<size_t, double> values;
    std::vector<LayerRun> layers;
    Pose pose{Pose::Undriven::Restore};
    bool running = false;
    // Counts resets, so that a step notices when a callback has pulled the states from under it.
    int resets = 0;
};

} // namespace engine
