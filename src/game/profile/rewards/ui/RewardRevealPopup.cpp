/*
 * Show finds or makes a node in the reward's row and starts Reveal, which plays the node's enter,
 * open and exit clips and moves it in step with them. Reveal running to its end and a tap both
 * lead to Finish, which hands the node to the caller's callback. The node member marks a reveal in
 * progress: Show fills it and Finish empties it, so a second tap has nothing to finish.
 */
#include "game/profile/rewards/ui/RewardRevealPopup.h"

#include "engine/animation/AnimationClip.h"
#include "engine/widgets/layout/Layout.h"
#include "game/profile/rewards/ui/RewardRevealNode.h"
#include "game/ui/UIUtils.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
float EaseInOutExpo(float t)
{
    // Stretches t from 0..1 to u from -1..1 and mirrors one curve around the middle. At t = 0.5, u
    // is 0 and the result 0.5. The ends are near misses: t = 1 gives 1 - 2^-10 / 2, about 0.9995.
    const float u = 2 * t - 1;
    return u < 0 ? std::exp2(10 * u) / 2 : 1 - std::exp2(-10 * u) / 2;
}
} // namespace

REGISTER_MENU(RewardRevealPopup, MenuBase, "UI/Rewards/RewardRevealPopup");

void RewardRevealPopup::Describe(Type<RewardRevealPopup>& type)
{
    type.Field("nodeByTierPrefabs", &RewardRevealPopup::nodeByTierPrefabs);
    type.Field("unlockBattleModePrefab", &RewardRevealPopup::unlockBattleModePrefab);
    type.Field("StartPosition", &RewardRevealPopup::StartPosition);
    type.Field("OpenPosition", &RewardRevealPopup::OpenPosition);
    type.Method("OnTapToSkip", &RewardRevealPopup::OnTapToSkip);
}

void RewardRevealPopup::Show(const MenuContext&)
{
    const auto context = ContextAs<Context>();
    Layout::Update(GetObject());
    // A reveal that another screen covered on its way starts again when it comes back, with the node it had made: it
    // may hold the row's picture already, and a second one would sit on the row for good.
    node = context->rewardTarget->GetComponentInChildren<RewardRevealNode>();
    if (!node)
        node = AddNode(*context);
    StartRoutine(Reveal(context->openTarget ? Handle<Transform>(context->openTarget->GetTransform()) : OpenPosition));
}

Handle<RewardRevealNode> RewardRevealPopup::AddNode(const Context& context) const
{
    const RewardBase& reward = *context.rewardToDisplay;
    // With four prefabs, tier 7 takes index 3 and tier -1 takes index 0. The list needs at least
    // one entry, since the upper bound is its size minus one.
    const auto tier = size_t(std::clamp(reward.Tier(), 0, int(nodeByTierPrefabs.size()) - 1));
    const auto& prefab =
        reward.Source() == ERewardSource::UnlockBattleMode ? unlockBattleModePrefab : nodeByTierPrefabs.at(tier);
    const auto added =
        UIUtils::AddChild(context.rewardTarget->GetTransform(), prefab->GetObject())->GetComponent<RewardRevealNode>();
    added->Setup(context.rewardToDisplay, context.iconLoader, context.rewardLocator);
    return added;
}

Routine RewardRevealPopup::Reveal(Handle<Transform> openTarget)
{
    const float enterLength = node->OnEnterAnimation ? node->OnEnterAnimation->length : 0;
    node->Enter();
    if (node->SkipCenter || !node->OnEnterAnimation)
    {
        // Such a node is not flown in: it stays where it is while its enter clip lasts, or goes
        // straight on without one. The flag makes it open here, and makes Finish skip the rest of
        // its animation.
        node->OpenOnCenter = true;
        co_await Seconds(enterLength);
    }
    else
    {
        node->GetTransform().SetPosition(StartPosition->Position());
        co_await Fly(openTarget, enterLength);
    }
    if (node->OpenOnCenter)
    {
        node->Open();
        // One frame passes before IsAnimating is first asked.
        do
            co_await NextFrame();
        while (node->IsAnimating());
    }
    node->Exit();
    if (node->OnExitAnimation)
        co_await Fly(ContextAs<Context>()->rewardTarget->GetTransform(), node->OnExitAnimation->length);
    Finish();
}

Routine RewardRevealPopup::Fly(Handle<Transform> target, float seconds)
{
    // The start is fixed, but the target is read again each frame, so a row that moves is still
    // followed. The loop can stop a little short: with 1 second and frames of 0.3, the last step
    // is at 0.9. After the exit flight, Finish closes that gap.
    const Vector3 start = node->GetTransform().Position();
    for (float timer = 0; timer <= seconds; timer += Time::DeltaTime())
    {
        node->GetTransform().SetPosition(start + (target->Position() - start) *
                                                     EaseInOutExpo(seconds > 0 ? timer / seconds : 1));
        co_await NextFrame();
    }
}

void RewardRevealPopup::OnTapToSkip()
{
    // Reveal has to stop first, or it would go on using a node that Finish has already given away.
    StopAllRoutines();
    if (node)
        Finish();
}

void RewardRevealPopup::Finish()
{
    // Fetched before the popup is removed, because the callback is called after that.
    const auto context = ContextAs<Context>();
    const auto revealed = std::exchange(node, nullptr);
    // A node that did not open on its way bursts open now, in its row, and its clip is left to
    // play.
    revealed->Open();
    if (revealed->OpenOnCenter)
        revealed->SkipToEnd();
    revealed->GetTransform().SetLocalPosition({});
    MenuManager::Instance().Remove(Handle<MenuBase>(this));
    context->onRewardRevealed(revealed);
}

} // namespace glimmets
