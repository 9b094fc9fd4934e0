/*
 * Plays named clips by giving each a state with its own playhead and weight, and mixes the playing
 * states into one pose. Play, CrossFade and Blend only set the states up and call StartAnimating;
 * time moves in Animate. That advances fades and playheads, writes the pose, retires the states
 * that ended, starts a queued clip and then fires the events that came due.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

AnimationState::AnimationState(std::string name, Handle<AnimationClip> clip)
    : wrapMode(clip->wrapMode), name(std::move(name)), clip(clip), length(clip->length), events(clip->events)
{
}

void AnimationState::SetTime(float seconds)
{
    playhead.Seek(seconds);
    // Remembered only while stopped, for Begin to use up; a playing state has simply jumped.
    timeWasSet = !playing;
}

void AnimationState::Begin()
{
    // The playhead stays where it is if a time was set beforehand or a repeating clip is already
    // playing. The exchange comes first so that the mark is cleared in either case.
    if (!std::exchange(timeWasSet, false) && !(playing && Repeats(wrapMode)))
        playhead.Seek(speed < 0 ? length : 0);
    playing = true;
}

void AnimationState::Stop()
{
    playing = timeWasSet = false;
    weight = 0;
    playhead.Seek(0);
}

void AnimationState::FadeTo(float target, float seconds, bool thenStop)
{
    targetWeight = target;
    fadeLeft = seconds;
    stopsAfterFade = thenStop;
    // Without this, a pose sampled before the next step would still use the old weight.
    if (seconds <= 0)
        weight = target;
}

void AnimationState::AdvanceFade(float seconds)
{
    // Moving by the share of the time that is left makes the fade linear: from 0 to 1 in 0.3
    // seconds, steps of 0.1 give 1/3, 2/3 and 1. The first branch also keeps a finished fade from
    // dividing by zero.
    weight = seconds >= fadeLeft ? targetWeight : Math::Lerp(weight, targetWeight, seconds / fadeLeft);
    fadeLeft = std::max(0.0f, fadeLeft - seconds);
}

REGISTER_TYPE(Animation, Component);

void Animation::Describe(Type<Animation>& type)
{
    type.OptionalField("clip", &Animation::clip);
    type.Field("clips", &Animation::clips);
    type.Field("playAutomatically", &Animation::playAutomatically);
    type.Field("realTime", &Animation::realTime);
}

// Done on first use, because a player must be usable before its object is first activated.
void Animation::AddAuthoredClips()
{
    // The flag is set before any clip is added, because AddClip comes back here through FindState
    // and States and would otherwise recurse without end.
    if (std::exchange(authoredClipsAdded, true))
        return;
    for (const auto& authored : clips)
        AddClip(authored, authored->Name());
    DefaultState();
}

std::deque<AnimationState>& Animation::States()
{
    AddAuthoredClips();
    return states;
}

AnimationState& Animation::AddClip(Handle<AnimationClip> added, std::string_view name)
{
    AnimationState state{std::string(name), added};
    // Overwriting in place keeps the state's position and address, but its time, weight and added
    // events start afresh. New states go to the end of a deque, which leaves references to the
    // others valid.
    if (AnimationState* existing = FindState(name))
        return *existing = std::move(state);
    return states.emplace_back(std::move(state));
}

AnimationState* Animation::FindState(std::string_view name)
{
    const auto found = std::ranges::find(States(), name, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

Handle<AnimationClip> Animation::GetClip(std::string_view name)
{
    const AnimationState* state = FindState(name);
    return state ? state->clip : nullptr;
}

AnimationState* Animation::DefaultState()
{
    if (!clip)
        return nullptr;
    // Compares the clip and not its name, since it may have been added under another one.
    const auto found =
        std::ranges::find_if(States(), [this](const AnimationState& state) { return state.clip == clip; });
    return found == states.end() ? &AddClip(clip, clip->Name()) : &*found;
}

bool Animation::Play()
{
    const AnimationState* state = DefaultState();
    return state && Play(state->name);
}

bool Animation::Play(std::string_view name)
{
    if (!CrossFade(name, 0))
        return false;
    // A fade of no length only takes the others to weight 0 and leaves them playing until the next
    // step, so they are stopped here.
    for (AnimationState& other : states)
        if (other.name != name)
            other.Stop();
    return true;
}

bool Animation::CrossFade(std::string_view name, float seconds)
{
    AnimationState* state = FindState(name);
    if (!state)
        return false;
    // A direct request overrides whatever was waiting to play.
    queue.clear();
    for (AnimationState& other : states)
        if (other.playing && &other != state)
            other.FadeTo(0, seconds, true);
    state->Begin();
    state->FadeTo(1, seconds, false);
    StartAnimating();
    return true;
}

bool Animation::Blend(std::string_view name, float targetWeight, float seconds)
{
    AnimationState* state = FindState(name);
    if (!state)
        return false;
    // Unlike CrossFade, this does not restart a clip that is already playing, even one that does
    // not repeat.
    if (!state->playing)
        state->Begin();
    state->FadeTo(targetWeight, seconds, false);
    StartAnimating();
    return true;
}

bool Animation::PlayQueued(std::string_view name)
{
    if (!FindState(name))
        return false;
    if (!IsPlaying())
        return Play(name);
    queue.emplace_back(name);
    return true;
}

void Animation::Stop()
{
    queue.clear();
    for (AnimationState& state : states)
        state.Stop();
}

void Animation::Stop(std::string_view name)
{
    if (AnimationState* state = FindState(name))
        state->Stop();
}

void Animation::Rewind()
{
    for (AnimationState& state : states)
        state.playhead.Seek(0);
}

void Animation::Rewind(std::string_view name)
{
    if (AnimationState* state = FindState(name))
        state->playhead.Seek(0);
}

bool Animation::IsPlaying() const
{
    return std::ranges::any_of(states, &AnimationState::playing);
}

bool Animation::IsPlaying(std::string_view name) const
{
    return std::ranges::any_of(states,
                               [&](const AnimationState& state) { return state.playing && state.name == name; });
}

void Animation::Sample()
{
    // With nothing playing the pose is not applied, which is how Stop leaves the objects as they
    // were.
    if (!IsPlaying())
        return;
    for (const AnimationState& state : states)
        if (state.playing && state.clip)
            pose.Add(GetObject(), *state.clip, state.clip->ProgressAt(state.Time(), state.wrapMode), state.weight);
    pose.Apply();
}

void Animation::Sample(std::string_view name, float seconds)
{
    const AnimationState* state = FindState(name);
    if (!state)
        return;
    pose.Add(GetObject(), *state->clip, state->clip->ProgressAt(seconds, state->wrapMode), 1);
    pose.Apply();
}

void Animation::OnEnable()
{
    if (playAutomatically && !IsPlaying())
        Play();
    Sample();
}

void Animation::OnDisable()
{
    if (playAutomatically && clip)
        Stop();
}

bool Animation::Animate()
{
    const float seconds = realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    std::vector<ClipEvent> due;
    std::vector<AnimationState*> ended;
    for (AnimationState& state : states)
    {
        if (!state.playing)
            continue;
        state.AdvanceFade(seconds);
        const bool atEnd =
            state.playhead.Advance(seconds * state.speed, state.length, state.wrapMode, state.events, due);
        // The exact comparison works because AdvanceFade stops at 0.
        if (atEnd || (state.stopsAfterFade && state.fadeLeft == 0))
            ended.push_back(&state);
    }

    // Comes before the ended states are cleared, since only playing ones add to the pose and a
    // clip's last frame would be lost. An inactive object is posed only when some clip ends.
    if (GetObject().ActiveInHierarchy() || !ended.empty())
        Sample();
    for (AnimationState* state : ended)
    {
        state->playing = false;
        state->weight = 0;
    }
    if (!IsPlaying() && !queue.empty())
    {
        // Play clears the queue and is given a view of a name in it, so the queue is moved aside
        // first. The names behind the one played are put back afterwards.
        auto waiting = std::move(queue);
        Play(waiting.front());
        waiting.pop_front();
        queue = std::move(waiting);
    }

    // Last, because a handler may play, stop or destroy anything.
    const Handle<SceneObject> receiver = &GetObject();
    // The events are copies, so they outlast a state that a handler replaces. The receiver is
    // checked before each, as the one before may have destroyed it.
    for (const ClipEvent& event : due)
        if (receiver)
            event.Fire(*receiver);
    return IsPlaying();
}

} // namespace engine
