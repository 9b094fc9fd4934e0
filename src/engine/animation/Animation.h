#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Playhead.h"
#include "engine/animation/Pose.h"

namespace engine
{

// One clip of an Animation and how far it has played.
class AnimationState
{
public:
    AnimationState(std::string name, Handle<AnimationClip> clip);

    const std::string& Name() const { return name; }
    Handle<AnimationClip> Clip() const { return clip; }
    float Length() const { return length; }
    bool IsPlaying() const { return playing; }
    float Weight() const { return weight; }

    // Seconds played; a looping clip counts on past its length. A time set before playing is where it starts.
    float Time() const { return playhead.Time(); }
    void SetTime(float seconds);
    float NormalizedTime() const { return length > 0 ? Time() / length : 0; }

    // Adds an event to this state alone; other players of the clip do not get it.
    void AddEvent(ClipEvent event) { events.push_back(std::move(event)); }

    WrapMode wrapMode;
    // Negative plays backwards, from the end.
    float speed = 1;

private:
    friend class Animation;

    void Begin();
    void Stop();
    void FadeTo(float target, float seconds, bool thenStop);
    void AdvanceFade(float seconds);

    std::string name;
    Handle<AnimationClip> clip;
    float length;
    std::vector<ClipEvent> events;
    Playhead playhead;
    bool playing = false;
    bool timeWasSet = false;
    float weight = 0;
    float targetWeight = 0;
    float fadeLeft = 0;
    bool stopsAfterFade = false;
};

// The clip player: plays, fades and mixes named clips on its object and those below it.
//
// Asking for a clip that does not repeat always plays it from its start, so its events are never skipped; a
// repeating one carries on. Clips run on and fire their events while the object is inactive. Only a player that
// starts by itself stops with its object, to start again with it.
class Animation : public Animated
{
public:
    static constexpr float defaultFadeTime = 0.3f;

    static void Describe(Type<Animation>& type);

    Animation() : Animated(Stage::Poses) {}

    // Adds the clip, in place of any other of that name.
    AnimationState& AddClip(Handle<AnimationClip> clip, std::string_view name);
    // Null when no clip has that name.
    Handle<AnimationClip> GetClip(std::string_view name);
    AnimationState* FindState(std::string_view name);
    // In the order in which the clips were added.
    std::deque<AnimationState>& States();

    // Plays the default clip. Like the others, it returns false and changes nothing when there is no such clip.
    bool Play();
    // Plays the clip at full weight and stops all others.
    bool Play(std::string_view name);
    // Fades the clip in and all others out.
    bool CrossFade(std::string_view name, float seconds = defaultFadeTime);
    // Fades the clip to a weight and leaves the others alone.
    bool Blend(std::string_view name, float targetWeight = 1, float seconds = defaultFadeTime);
    // Plays the clip once nothing else is playing.
    bool PlayQueued(std::string_view name);

    // Stops and rewinds, leaving the pose as it is.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);

    // Writes the pose of the playing clips now, without moving time.
    void Sample();
    // Writes the pose of one clip at a time, whether or not it plays.
    void Sample(std::string_view name, float seconds);
    // To be called after parts were attached to, or exchanged in, a model that has already played.
    void Rebind() { pose.Rebind(); }

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // The default clip.
    Handle<AnimationClip> clip;
    bool playAutomatically = true;
    // Runs on real time, for menus shown while the game is paused.
    bool realTime = false;

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool Animate() override;

private:
    AnimationState* DefaultState();
    void AddAuthoredClips();

    std::vector<Handle<AnimationClip>> clips;
    bool authoredClipsAdded = false;
    std::deque<AnimationState> states;
    std::deque<std::string> queue;
    Pose pose{Pose::Undriven::Hold};
};

} // namespace engine
