// Shows a mentor among the widgets, from its first clip until it is shut down.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Animation;
class AnimationClip;
} // namespace engine

namespace glimmets
{

class PrefabCacheInstance;

class MentorUIAnimator : public Component
{
public:
    static void Describe(Type<MentorUIAnimator>& type);

    /// The name is the id of a clip that has been loaded.
    void Play(const std::string& animationName);
    void Play(const Handle<AnimationClip>& clip);
    void AssignLayer(int layer);
    void Shutdown();
    bool TryLoad();

private:
    void PlayAs(const std::string& name, const std::function<Handle<AnimationClip>()>& clip);

    std::string mentorPrefabPath;
    Handle<Animation> mentorAnimation;
    Handle<PrefabCacheInstance> mentorInstance;
};

/// Plays a clip on a mentor when its object starts.
class UIMentorAutoLoader : public Component
{
public:
    static void Describe(Type<UIMentorAutoLoader>& type);

private:
    void Start() override;

    std::string startingAnimation;
    Handle<MentorUIAnimator> mentorAnimator;
};

} // namespace glimmets
