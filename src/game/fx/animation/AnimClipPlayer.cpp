/*
 * Resolves a tag to one of the actor's clips, makes sure that clip is on the Animation component,
 * and starts it by name. Loaded clips are kept in one cache for all players, while each player
 * remembers the clip it last started. That memory sets the length of the next crossfade, the
 * target of a seek and the answer on crossfade readiness. Blending and stopping leave it
 * unchanged.
 */
#include "game/fx/animation/AnimClipPlayer.h"

#include "engine/animation/Animation.h"
#include "game/assets/VAMAPI.h"
#include "game/fx/animation/AnimationDataComponent.h"

namespace glimmets
{
namespace
{

// By file name, which is why clip names are unique in the whole game.
RunState<std::map<std::string, Handle<AnimationClip>>> animClipCache;

} // namespace

AnimClipPlayer::AnimClipPlayer(const AnimationDataComponent& animDataComponent,
                               Handle<Animation> actorAnimationComponent)
    : animDataComponent(animDataComponent), actorAnimationComponent(std::move(actorAnimationComponent))
{
}

// Clips already added to an Animation component are still found there afterwards; only lookups
// that get as far as the cache must load again.
void AnimClipPlayer::ReleaseCache()
{
    animClipCache->clear();
}

Handle<AnimationClip> AnimClipPlayer::EnsureAnimClipLoaded(const AnimInfo& info)
{
    // The component is asked first, then the shared cache, and only then the asset loader.
    if (const Handle<AnimationClip> added = actorAnimationComponent->GetClip(info.animName))
        return added;
    // The lookup creates a null entry for a new name. If the asset cannot be had, the entry stays
    // null and the next request tries again.
    Handle<AnimationClip>& cached = (*animClipCache)[info.animName];
    if (!cached)
        cached = VAMAPI::GetAsset<AnimationClip>(info.animPath);
    if (cached)
        actorAnimationComponent->AddClip(cached, info.animName);
    return cached;
}

void AnimClipPlayer::PlayAnimClip(AnimTag tag, Start start)
{
    const AnimInfo& info = animDataComponent.GetRandomAnimInfoByTag(tag);
    const Handle<AnimationClip> clip = EnsureAnimClipLoaded(info);
    // A crossfade needs a clip to fade from, so without one the new clip starts at once. The
    // shorter clip sets the length: 2 s and 0.5 s give a fade of 0.05 s.
    if (clip && start == Start::Crossfade && lastPlayedAnim)
        actorAnimationComponent->CrossFade(info.animName,
                                           std::min(lastPlayedAnim->length, clip->length) * defaultCrossFadePercent);
    else if (clip)
        actorAnimationComponent->Play(info.animName);
    // Stored even when null: the next crossfade request then becomes a cut, and the player reports
    // itself ready.
    lastPlayedAnim = clip;
    lastPlayedName = info.animName;
}

void AnimClipPlayer::PlayAnimClipFrom(AnimTag tag, float seconds, Start start)
{
    PlayAnimClip(tag, start);
    // Null here means PlayAnimClip started nothing, so there is no state to move.
    if (lastPlayedAnim)
        actorAnimationComponent->FindState(lastPlayedName)->SetTime(seconds);
}

void AnimClipPlayer::BlendAnimClips(AnimTag primaryAnimTag, AnimTag secondaryAnimTag, float primaryBlendWeight)
{
    // Clamping keeps both weights between 0 and 1 with a sum of 1: a request for 1.3 gives 1 and
    // 0.
    const float weight = std::clamp(primaryBlendWeight, 0.0f, 1.0f);
    const AnimInfo& primary = animDataComponent.GetRandomAnimInfoByTag(primaryAnimTag);
    const AnimInfo& secondary = animDataComponent.GetRandomAnimInfoByTag(secondaryAnimTag);
    // Both clips are added before either is blended, since Blend refers to them by name.
    EnsureAnimClipLoaded(primary);
    EnsureAnimClipLoaded(secondary);
    actorAnimationComponent->Blend(primary.animName, weight);
    actorAnimationComponent->Blend(secondary.animName, 1 - weight);
}

void AnimClipPlayer::StopAllAnimClips()
{
    if (actorAnimationComponent)
        actorAnimationComponent->Stop();
}

bool AnimClipPlayer::CanPlayAnimClip(AnimTag tag) const
{
    return animDataComponent.CanPlayAnimClip(tag);
}

bool AnimClipPlayer::IsAnimClipPlayingByTag(AnimTag tag) const
{
    // The clip was picked at random, so every clip of the tag has to be checked.
    return std::ranges::any_of(animDataComponent.GetAnimInfosByTag(tag),
                               [this](const AnimInfo& info) { return IsAnimClipPlayingByName(info.animName); });
}

bool AnimClipPlayer::IsAnimClipPlayingByName(std::string_view name) const
{
    return actorAnimationComponent->IsPlaying(name);
}

bool AnimClipPlayer::HasAnimTagThatLoops(AnimTag tag)
{
    return std::ranges::any_of(animDataComponent.GetAnimInfosByTag(tag), [this](const AnimInfo& info) {
        // Reading the wrap mode needs the clip itself, so this query may load clips and add them
        // to the component.
        const Handle<AnimationClip> clip = EnsureAnimClipLoaded(info);
        return clip && clip->wrapMode == WrapMode::Loop;
    });
}

int AnimClipPlayer::CompletedLoopCount(AnimTag tag) const
{
    for (const AnimInfo& info : animDataComponent.GetAnimInfosByTag(tag))
        if (IsAnimClipPlayingByName(info.animName))
            return static_cast<int>(actorAnimationComponent->FindState(info.animName)->NormalizedTime());
    return 0;
}

bool AnimClipPlayer::IsCurrentClipReadyToCrossfade() const
{
    if (!lastPlayedAnim)
        return true;
    const AnimationState* state = actorAnimationComponent->FindState(lastPlayedName);
    // A 2 s clip is ready once less than 0.2 s remains. If the state is not found, the answer is
    // false.
    return state && state->Length() - state->Time() < state->Length() * defaultCrossFadePercent;
}

} // namespace glimmets
