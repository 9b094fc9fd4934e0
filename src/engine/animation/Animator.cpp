/*
 * Runs the layers of a controller as state machines and mixes the clips of their states into one
 * pose. In the animation phase each layer moves its playhead, fires the events that came due and
 * takes at most one open transition, after which the pose is written. Handlers called on the way
 * may disable the animator or exchange its controller. Both go through Reset, which raises
 * `resets`; the steps compare that count after calling out and give up when it has changed.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

std::unique_ptr<StateBehaviour> StateBehaviour::Create(std::string_view className, const Json& fields)
{
    const TypeInfo& type = TypeRegistry::Get(className);
    auto behaviour = type.Create<StateBehaviour>();
    ReadContext context;
    context.strict = true;
    // The cast to void* gives the address of the whole object, which may differ from that of its
    // StateBehaviour part. Null fields leave the behaviour's defaults.
    if (!fields.IsNull())
        type.Read(dynamic_cast<void*>(behaviour.get()), fields, context);
    return behaviour;
}

REGISTER_TYPE(Animator, Component);

void Animator::Describe(Type<Animator>& type)
{
    type.OptionalField("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    type.Field("realTime", &Animator::realTime);
}

void Animator::SetController(Handle<AnimatorController> replacement)
{
    // Must come first, because leaving the current states looks them up in the old controller. The
    // layers are then dropped, as their state numbers and behaviours belong to it.
    Reset();
    controller = replacement;
    layers.clear();
}

std::span<const AnimatorParameter> Animator::Parameters() const
{
    return controller ? controller->parameters : std::span<const AnimatorParameter>();
}

std::optional<size_t> Animator::IndexOf(ParameterId id) const
{
    const auto parameters = Parameters();
    for (size_t i = 0; i < parameters.size(); ++i)
        if (HashName(parameters[i].name) == id.hash)
            return i;
    return std::nullopt;
}

double Animator::ValueAt(size_t index) const
{
    const auto written = values.find(index);
    // Only parameters that were written are stored; the others answer with the controller's
    // default.
    return written == values.end() ? controller->parameters[index].defaultValue : written->second;
}

double Animator::Get(ParameterId id) const
{
    const auto index = IndexOf(id);
    return index ? ValueAt(*index) : 0;
}

void Animator::Set(ParameterId id, double value)
{
    // A parameter that the controller lacks is ignored here, and Get answers 0 for it.
    if (const auto index = IndexOf(id))
        values[*index] = value;
}

AnimatorStateInfo Animator::CurrentState(size_t layer) const
{
    if (!controller || layer >= layers.size() || !layers[layer].state)
        return {};
    const State& state = StateAt(layer, *layers[layer].state);
    return {HashName(state.name), state.length};
}

void Animator::OnEnable()
{
    running = true;
    StartAnimating();
    // The object may be drawn before its first animation phase.
    Sample();
}

void Animator::OnDisable()
{
    running = false;
    Reset();
}

void Animator::Reset()
{
    // Raised before any handler runs, so that a step further up the call stack finds out when
    // control returns to it.
    ++resets;
    for (size_t layer = 0; layer < layers.size(); ++layer)
    {
        Exit(layer);
        layers[layer].state = layers[layer].previous = std::nullopt;
    }
    aboutToReset.RaiseGuarded();
    // Cleared last, so that exit handlers and listeners can still read the parameters; what they
    // set is dropped with the rest.
    values.clear();
}

bool Animator::Animate()
{
    if (!IsInitialized())
        return running;
    layers.resize(controller->layers.size());
    // A negative speed counts as 0, so states do not run backwards.
    const float seconds = std::max(0.0f, speed) * (realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    const int resetsBefore = resets;
    for (size_t layer = 0; layer < layers.size() && resets == resetsBefore; ++layer)
        StepLayer(layer, seconds);
    if (running)
        Sample();
    return running;
}

void Animator::StepLayer(size_t layer, float seconds)
{
    const int resetsBefore = resets;
    if (!layers[layer].state)
    {
        Enter(layer, 0);
        // A layer that has just entered its first state begins at its start and not one frame in.
        seconds = 0;
    }
    if (resets != resetsBefore)
        return;

    const State& state = StateAt(layer, *layers[layer].state);
    const bool repeats = state.clip && Repeats(state.clip->wrapMode);
    std::vector<ClipEvent> due;
    // A state stays current until a transition leaves it, so a clip that does not repeat is
    // advanced as ClampForever whatever its own mode.
    layers[layer].playhead.Advance(seconds, state.length, repeats ? state.clip->wrapMode : WrapMode::ClampForever,
                                   state.clip ? state.clip->events : std::span<const ClipEvent>(), due);
    const Handle<SceneObject> receiver = &GetObject();
    for (const ClipEvent& event : due)
        if (receiver)
            event.Fire(*receiver);
    // After a reset the layer has no state, and `state` may belong to a controller that was
    // exchanged.
    if (resets != resetsBefore)
        return;

    if (const Transition* transition = FindTransition(layer))
        Take(layer, *transition);
}

bool Animator::UsesTrigger(const Transition& transition) const
{
    return std::ranges::any_of(transition.conditions, [&](const auto& condition) {
        return controller->parameters[condition.parameter].kind == AnimatorParameter::Kind::Trigger;
    });
}

const Animator::Transition* Animator::FindTransition(size_t layer) const
{
    const LayerRun& run = layers[layer];
    const State& state = StateAt(layer, *run.state);
    const auto isOpen = [&](const Transition& transition) {
        // With no conditions the second half holds at once, so a transition marked atEnd and
        // nothing else opens as soon as the state has run its length.
        return (!transition.atEnd || run.playhead.Time() >= state.length) &&
               std::ranges::all_of(transition.conditions, [&](const auto& condition) {
                   return condition.Holds(ValueAt(condition.parameter));
               });
    };
    // These come before the state's own transitions. One that leads to the current state would
    // open again at every step while its conditions hold, so it counts only with a trigger, which
    // Take uses up.
    for (const Transition& transition : controller->layers[layer].fromAnyState)
        if (isOpen(transition) && (transition.target != *run.state || UsesTrigger(transition)))
            return &transition;
    const auto found = std::ranges::find_if(state.transitions, isOpen);
    return found == state.transitions.end() ? nullptr : &*found;
}

void Animator::Take(size_t layer, const Transition& transition)
{
    // Triggers are used up before any behaviour is told, so one set again by a handler during the
    // change is kept for the next step.
    for (const auto& condition : transition.conditions)
        if (controller->parameters[condition.parameter].kind == AnimatorParameter::Kind::Trigger)
            values[condition.parameter] = 0;

    const int resetsBefore = resets;
    // Kept for the fade in Sample, and saved before Enter moves the playhead back to 0.
    layers[layer].previous = layers[layer].state;
    layers[layer].previousTime = layers[layer].playhead.Time();
    Exit(layer);
    // If an exit handler reset the animator, entering the target would bring a state back to life.
    if (resets == resetsBefore)
        Enter(layer, transition.target);
}

void Animator::Enter(size_t layer, size_t index)
{
    const State& state = StateAt(layer, index);
    LayerRun& run = layers[layer];
    run.state = index;
    run.playhead.Seek(0);
    // Written before the behaviours are called, so that they already see the values of the new
    // state.
    for (const auto& [parameter, value] : state.assignments)
        values[parameter] = value;

    // Behaviours are made when the layer first enters the state and used again on later visits, so
    // their fields carry over.
    const auto [made, isNew] = run.behavioursByState.try_emplace(index);
    if (isNew)
        for (const auto& [className, fields] : state.behaviours)
            made->second.push_back(StateBehaviour::Create(className, fields));

    const int resetsBefore = resets;
    const AnimatorStateInfo info = CurrentState(layer);
    for (const auto& behaviour : Behaviours(made->second))
    {
        // Noted before the call, so that a reset from within it also exits this behaviour, but not
        // those whose turn had not come.
        layers[layer].entered.push_back(behaviour);
        Guarded([&] { behaviour->OnStateEnter(*this, info); });
        if (resets != resetsBefore)
            return;
    }
}

void Animator::Exit(size_t layer)
{
    const AnimatorStateInfo info = CurrentState(layer);
    // The list is emptied before the calls, so a handler that causes another Exit does not have
    // the same behaviours told twice.
    for (const auto& behaviour : std::exchange(layers[layer].entered, {}))
        Guarded([&] { behaviour->OnStateExit(*this, info); });
}

void Animator::Sample()
{
    if (!controller)
        return;
    layers.resize(controller->layers.size());
    for (size_t layer = 0; layer < layers.size(); ++layer)
    {
        const LayerRun& run = layers[layer];
        // Before the first step there is no state yet, so the start of state 0 is shown.
        const State& state = StateAt(layer, run.state.value_or(0));
        const float time = run.state ? run.playhead.Time() : 0;
        // With a fade of 0.4 seconds, at 0.1 the new state weighs 0.25 and the previous one 0.75,
        // held at the time where it was left. A fade of 0 gives full weight without dividing.
        const float weight = run.previous && time < state.fade ? time / state.fade : 1;
        if (weight < 1)
            AddToPose(StateAt(layer, *run.previous), run.previousTime, 1 - weight);
        AddToPose(state, time, weight);
    }
    pose.Apply();
}

void Animator::AddToPose(const State& state, float time, float weight)
{
    // A state without a clip adds nothing to the pose.
    if (state.clip)
        pose.Add(GetObject(), *state.clip, state.clip->ProgressAt(time, state.clip->wrapMode), weight);
}

} // namespace engine
