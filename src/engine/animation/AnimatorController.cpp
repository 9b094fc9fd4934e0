/*
 * Builds an animator's graph from JSON and evaluates the conditions on its transitions. Read takes
 * the parameters first, then reads the top level of the source as the first layer and each entry
 * of "layers" as a further one. LayerReader turns state and parameter names into vector indices,
 * so the order in which members are appended must match the order in which names are looked up.
 * What it does not understand is thrown as a FormatError while loading.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/AssetLoader.h"

#include <fmt/ranges.h>
#include <sstream>

namespace engine
{
namespace
{

using Controller = AnimatorController;
using Test = Controller::Condition::Test;

const Json::Object& Members(const Json& json)
{
    return detail::MembersOf(json);
}

// A misspelled key stops the load here instead of being silently ignored.
void AllowOnly(const Json& json, std::initializer_list<std::string_view> keys)
{
    for (const auto& [key, value] : Members(json))
        if (std::ranges::find(keys, key) == keys.end())
            throw FormatError(fmt::format("'{}' is none of {}", key, fmt::join(keys, ", ")));
}

double ToNumber(const Json& value)
{
    // Flags become 1 or 0, because conditions and assignments hold plain doubles.
    return value.IsBool() ? value.AsBool() : value.AsDouble();
}

AnimatorParameter ReadParameter(const std::string& name, const Json& value)
{
    using Kind = AnimatorParameter::Kind;
    // The words "trigger" and "float" name a kind and leave the default at 0. Any other value is
    // itself the default and its JSON type picks the kind: true gives a Bool of 1, 3 an Int of 3,
    // 0.5 a Float.
    if (value == Json("trigger"))
        return {name, Kind::Trigger};
    if (value == Json("float"))
        return {name, Kind::Float};
    return {name, value.IsBool() ? Kind::Bool : value.IsInteger() ? Kind::Int : Kind::Float, ToNumber(value)};
}

// Reads one layer, turning the names of its states and of the parameters into indices.
class LayerReader
{
public:
    LayerReader(const Json& source, const std::vector<AnimatorParameter>& parameters)
        : source(source), parameters(parameters)
    {
    }

    Controller::Layer Read() const
    {
        Controller::Layer layer;
        // Appended in member order, which is the order StateIndex counts in. Sorting or skipping
        // states here would point transitions at the wrong ones.
        for (const auto& [name, state] : Members(source["states"]))
            layer.states.push_back(ReadState(name, state));
        if (layer.states.empty())
            throw FormatError("An animator's layer needs a state");
        layer.fromAnyState = ReadTransitions(source["any"]);
        return layer;
    }

private:
    Controller::State ReadState(const std::string& name, const Json& json) const
    {
        AllowOnly(json, {"clip", "length", "fade", "set", "behaviours", "to"});
        Controller::State state;
        state.name = name;
        // The written length counts only without a clip: with "length" 2 and a clip of 0.5
        // seconds, the state lasts 0.5.
        state.length = json.ValueOr("length", 0).AsFloat();
        if (!json["clip"].IsNull())
        {
            state.clip = std::make_shared<AnimationClip>();
            state.clip->Read(json["clip"]);
            state.length = state.clip->length;
        }
        // The state's own fade wins, then that of its layer, then 0. An entry of "layers" does not
        // inherit the top level's fade, because source is that entry alone.
        state.fade = json.ValueOr("fade", source.ValueOr("fade", 0)).AsFloat();
        for (const auto& [parameter, value] : Members(json["set"]))
            state.assignments.emplace_back(ParameterIndex(parameter), ToNumber(value));
        state.behaviours = Members(json["behaviours"]);
        state.transitions = ReadTransitions(json["to"]);
        return state;
    }

    // A map from the target's name to its conditions, or to a list of alternatives.
    std::vector<Controller::Transition> ReadTransitions(const Json& json) const
    {
        // Alternatives become separate transitions to one target, and terms joined by & become
        // conditions of the same transition. So "Run": ["Speed > 1 & Ground", "Dash"] gives two
        // transitions, the first with two conditions. An empty string adds one without conditions,
        // an empty list adds none.
        std::vector<Controller::Transition> transitions;
        for (const auto& [target, when] : Members(json))
            for (const Json& alternative : when.IsArray() ? when.AsArray() : Json::Array{when})
            {
                Controller::Transition& transition = transitions.emplace_back();
                transition.target = StateIndex(target);
                std::istringstream terms(alternative.AsString());
                for (std::string term; std::getline(terms, term, '&');)
                    AddTerm(transition, term);
            }
        return transitions;
    }

    // "end", "Flag", "!Flag" or a comparison such as "Slot == 2".
    void AddTerm(Controller::Transition& transition, const std::string& term) const
    {
        static const std::map<std::string, Test> tests{
            {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};
        // Words are split at white space, so a comparison needs spaces around its operator:
        // "Slot==2" is one word and would be looked up as a parameter's name.
        std::string name, test, operand;
        std::istringstream(term) >> name >> test >> operand;
        if (!test.empty() && !tests.contains(test))
            throw FormatError(fmt::format("'{}' is not a condition", term));
        // Comparisons come first, so "end" means the end of the state only when it stands alone. A
        // bare name tests for not 0, one with "!" for 0.
        if (!test.empty())
            transition.conditions.push_back({ParameterIndex(name), tests.at(test), ToNumber(Json::Parse(operand))});
        else if (name == "end")
            transition.atEnd = true;
        else if (name.starts_with('!'))
            transition.conditions.push_back({ParameterIndex(name.substr(1)), Test::Equal, 0});
        else
            transition.conditions.push_back({ParameterIndex(name), Test::NotEqual, 0});
    }

    size_t ParameterIndex(const std::string& name) const
    {
        const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
        if (found == parameters.end())
            throw FormatError(fmt::format("The animator has no parameter '{}'", name));
        return static_cast<size_t>(found - parameters.begin());
    }

    size_t StateIndex(const std::string& name) const
    {
        // Searched in the JSON rather than in the layer under construction, so a state may lead to
        // one that is read after it.
        const Json::Object& states = Members(source["states"]);
        const auto found = std::ranges::find(states, name, [](const auto& state) { return state.first; });
        if (found == states.end())
            throw FormatError(fmt::format("The animator has no state '{}'", name));
        return static_cast<size_t>(found - states.begin());
    }

    // Both are borrowed, so a reader must not outlive the JSON or the parameter list it was given.
    const Json& source;
    const std::vector<AnimatorParameter>& parameters;
};

std::shared_ptr<AnimatorController> Load(const AssetData& data)
{
    auto asset = std::make_shared<AnimatorController>();
    asset->Read(data.AsJson());
    return asset;
}

// Constructed during static initialisation, which is how Load gets registered without a call from
// elsewhere in this code.
const AssetLoader<AnimatorController> loader{"animator", Load};

} // namespace

bool AnimatorController::Condition::Holds(double value) const
{
    // The comparison is exact, which suits flags and whole numbers. The default branch is
    // NotEqual.
    switch (test)
    {
    case Test::Equal:
        return value == operand;
    case Test::Less:
        return value < operand;
    case Test::Greater:
        return value > operand;
    default:
        return value != operand;
    }
}

void AnimatorController::Read(const Json& source)
{
    AllowOnly(source, {"parameters", "states", "any", "fade", "layers"});
    // The list must be complete before a LayerReader runs, since its conditions and assignments
    // store positions in it. The layers share this one list.
    parameters.clear();
    for (const auto& [name, value] : Members(source["parameters"]))
        parameters.push_back(ReadParameter(name, value));
    layers = {LayerReader(source, parameters).Read()};
    for (const auto& [name, layer] : Members(source["layers"]))
    {
        // A nested layer can have neither parameters nor layers of its own.
        AllowOnly(layer, {"states", "any", "fade"});
        layers.push_back(LayerReader(layer, parameters).Read());
    }
}

} // namespace engine
