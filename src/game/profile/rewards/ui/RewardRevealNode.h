// A reward's wrapping, which bursts open to show its picture or its model. The lengths of its three clips set the pace
// of the reveal.
#pragma once

#include "game/profile/rewards/RewardBase.h"

namespace engine
{
class Animation;
class AnimationClip;
} // namespace engine

namespace glimmets
{

class AsyncTextureLoader;

class RewardRevealNode : public Component
{
public:
    static void Describe(Type<RewardRevealNode>& type);

    void Setup(RewardPtr shown, const Handle<AsyncTextureLoader>& iconLoader, const Handle<SceneObject>& locator);
    void Enter() { Play(OnEnterAnimation); }
    /// Only the first call counts.
    void Open();
    void Exit() { Play(OnExitAnimation); }
    /// Takes at once the look that it has when its exit is over.
    void SkipToEnd();
    void DrawIcon() const;
    bool IsAnimating() const;

    bool SkipCenter = false;
    bool OpenOnCenter = false;
    Handle<AnimationClip> OnEnterAnimation, OnOpenAnimation, OnExitAnimation;

private:
    void Play(const Handle<AnimationClip>& clip) const;
    void FinalizeSet3DIcon() const;

    Handle<Animation> animator;
    /// They carry the picture and the model, so that the clips can show them off.
    Handle<Transform> pictureLocator, modelLocator;
    float GummyScale = 0.5f;
    RewardPtr reward;
    Handle<AsyncTextureLoader> textureLoader;
    Handle<SceneObject> rewardLocator;
    bool opened = false;
};

} // namespace glimmets
