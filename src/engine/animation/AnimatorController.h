#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine
{

// The number by which an animator's states and parameters are known.
constexpr int32_t HashName(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (const char letter : name)
        hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return static_cast<int32_t>(hash);
}

struct AnimatorParameter
{
    enum class Kind
    {
        Float,
        Int,
        Bool,
        Trigger
    };

    std::string name;
    Kind kind = Kind::Bool;
    double defaultValue = 0;
};

// The graph that animators run: parameters, and layers of states that each run on their own. docs/content.md
// describes how one is written.
class AnimatorController : public Asset
{
public:
    struct Condition
    {
        enum class Test
        {
            Equal,
            NotEqual,
            Less,
            Greater
        };

        size_t parameter = 0;
        Test test = Test::NotEqual;
        double operand = 0;

        bool Holds(double value) const;
    };

    struct Transition
    {
        size_t target = 0;
        // Waits until the state has lasted its length.
        bool atEnd = false;
        std::vector<Condition> conditions;
    };

    struct State
    {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        // The clip's length; a state without one may name its own.
        float length = 0;
        // Seconds over which the state before it fades into this one.
        float fade = 0;
        // Parameters that the state writes when it is entered.
        std::vector<std::pair<size_t, double>> assignments;
        // Class names of state behaviours, with their fields.
        std::vector<std::pair<std::string, Json>> behaviours;
        std::vector<Transition> transitions;
    };

    struct Layer
    {
        // The first is where the layer starts.
        std::vector<State> states;
        // Tried before the current state's own. They re-enter the current state only on a trigger.
        std::vector<Transition> fromAnyState;
    };

    // Reads a controller whose clips are written in place. Throws FormatError for anything it does not understand.
    void Read(const Json& source);

    std::vector<AnimatorParameter> parameters;
    std::vector<Layer> layers;
};

} // namespace engine
