/*
 * Plays the reveal of one reward: Setup hands over the reward and registers the clips, Open plays
 * the opening and brings in a picture or a model, and SkipToEnd jumps to the final pose. A model
 * is loaded first and placed by FinalizeSet3DIcon when it arrives. Without an animator the reveal
 * comes down to drawing the picture.
 */
#include "game/profile/rewards/ui/RewardRevealNode.h"

#include "engine/animation/Animation.h"
#include "game/assets/AsyncAssetLoader.h"
#include "game/profile/rewards/VirtualItemReward.h"
#include "game/profile/rewards/ui/UniversalRewardIcon.h"

namespace glimmets
{

REGISTER_TYPE(RewardRevealNode, Component);

void RewardRevealNode::Describe(Type<RewardRevealNode>& type)
{
    type.Field("SkipCenter", &RewardRevealNode::SkipCenter);
    type.Field("OpenOnCenter", &RewardRevealNode::OpenOnCenter);
    type.Field("GummyScale", &RewardRevealNode::GummyScale);
    type.Field("pictureLocator", &RewardRevealNode::pictureLocator);
    type.Field("modelLocator", &RewardRevealNode::modelLocator);
    type.OptionalField("Animator", &RewardRevealNode::animator);
    type.OptionalField("OnEnterAnimation", &RewardRevealNode::OnEnterAnimation);
    type.OptionalField("OnOpenAnimation", &RewardRevealNode::OnOpenAnimation);
    type.OptionalField("OnExitAnimation", &RewardRevealNode::OnExitAnimation);
}

void RewardRevealNode::Setup(RewardPtr shown, const Handle<AsyncTextureLoader>& iconLoader,
                             const Handle<SceneObject>& locator)
{
    reward = std::move(shown);
    textureLoader = iconLoader;
    rewardLocator = locator;
    // Play and SkipToEnd refer to clips by name, so they must be added here first. Each of them
    // may be missing.
    for (const auto& clip : {OnEnterAnimation, OnOpenAnimation, OnExitAnimation})
        if (animator && clip)
            animator->AddClip(clip, clip->Name());
}

void RewardRevealNode::Play(const Handle<AnimationClip>& clip) const
{
    // Queued, so that a clip waits for the one before it instead of cutting it off.
    if (animator && clip)
        animator->PlayQueued(clip->Name());
}

bool RewardRevealNode::IsAnimating() const
{
    return animator && animator->IsPlaying();
}

void RewardRevealNode::Open()
{
    // The loader is tested first, so a call before Setup does not use up the single opening.
    if (!textureLoader || std::exchange(opened, true))
        return;
    if (!animator)
        return DrawIcon();
    Play(OnOpenAnimation);
    // A reward that reports a model must also have a path for it, as the path is used unchecked.
    if (reward->Has3DIcon())
        return AssetsRegistrar::LoadAsset(textureLoader, *reward->Get3DIconPath(),
                                          {this, &RewardRevealNode::FinalizeSet3DIcon});
    DrawIcon();
    textureLoader->GetTransform().SetParent(pictureLocator);
    textureLoader->GetTransform().ResetLocal();
}

void RewardRevealNode::SkipToEnd()
{
    if (!animator || !OnExitAnimation)
        return;
    // Stopped first, so that a running clip does not overwrite the pose sampled at the end of the
    // exit clip.
    animator->Stop();
    animator->Sample(OnExitAnimation->Name(), OnExitAnimation->length);
}

void RewardRevealNode::DrawIcon() const
{
    if (const OptionalText path = reward->GetTexturePath())
        textureLoader->SetAssetAsync(*path);
}

void RewardRevealNode::FinalizeSet3DIcon() const
{
    using EType = VirtualItemReward::EType;
    const auto icon = UniversalRewardIcon::Place3DIcon(*reward, *modelLocator);
    const auto item = std::dynamic_pointer_cast<VirtualItemReward>(reward);
    // An icon of some other class of reward stays as Place3DIcon left it.
    if (!icon || !item)
        return;
    Transform& place = icon->GetTransform();
    // Gear copies position and scale from the locator, if one was given. Everything else sits at
    // the origin, gummies at GummyScale and the rest, including gear without a locator, at 1.
    const bool atLocator = item->ItemType() == EType::GEAR && rewardLocator;
    const float scale = item->ItemType() == EType::GUMMIES ? GummyScale : 1;
    place.SetLocalPosition(atLocator ? rewardLocator->GetTransform().LocalPosition() : Vector3{});
    place.SetLocalScale(atLocator ? rewardLocator->GetTransform().LocalScale() : Vector3::one * scale);
}

} // namespace glimmets
