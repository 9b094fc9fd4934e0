// Plays an actor's clips by tag, adding each to the model's Animation when it is first needed.
#pragma once

#include "game/Prelude.h"
#include "game/fx/animation/AnimTag.h"

namespace engine
{
class Animation;
class AnimationClip;
} // namespace engine

namespace glimmets
{

class AnimationDataComponent;
struct AnimInfo;

class AnimClipPlayer
{
public:
    enum class Start
    {
        Cut,
        Crossfade
    };

    static constexpr float maxRandomOffset = 0.5f;
    static constexpr float defaultCrossFadePercent = 0.1f;

    AnimClipPlayer(const AnimationDataComponent& animDataComponent, Handle<Animation> actorAnimationComponent);

    // These throw for a tag without clips.
    void PlayAnimClip(AnimTag tag, Start start);
    void PlayAnimClipFrom(AnimTag tag, float seconds, Start start);
    void BlendAnimClips(AnimTag primaryAnimTag, AnimTag secondaryAnimTag, float primaryBlendWeight);
    void StopAllAnimClips();

    bool CanPlayAnimClip(AnimTag tag) const;
    bool IsAnimClipPlayingByTag(AnimTag tag) const;
    bool IsAnimClipPlayingByName(std::string_view name) const;
    bool HasAnimTagThatLoops(AnimTag tag);
    int CompletedLoopCount(AnimTag tag) const;
    // Whether the clip played last is in its final tenth.
    bool IsCurrentClipReadyToCrossfade() const;

    // Forgets the clips that all players share.
    static void ReleaseCache();

private:
    // Null when the clip's asset is not loaded.
    Handle<AnimationClip> EnsureAnimClipLoaded(const AnimInfo& info);

    const AnimationDataComponent& animDataComponent;
    Handle<Animation> actorAnimationComponent;
    Handle<AnimationClip> lastPlayedAnim;
    std::string lastPlayedName;
};

} // namespace glimmets
