// Reveals one reward: flies its node to the middle of the screen, opens it there, and flies it into its row of the
// list beneath. A tap or the back key finishes it at once.
#pragma once

#include "game/profile/rewards/RewardBase.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class AsyncTextureLoader;
class RewardRevealNode;

class RewardRevealPopup : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        RewardPtr rewardToDisplay;
        /// Without one, it opens in the middle of the screen.
        Handle<SceneObject> openTarget;
        Handle<SceneObject> rewardTarget;
        Handle<AsyncTextureLoader> iconLoader;
        Delegate<void(const Handle<RewardRevealNode>&)> onRewardRevealed;
        Handle<SceneObject> rewardLocator;
    };

    static void Describe(Type<RewardRevealPopup>& type);

    void Show(const MenuContext& context) override;
    void OnNavigationBack() override { OnTapToSkip(); }
    float GetSecondsUntilTokenClean() const override { return -1; }
    void OnTapToSkip();

private:
    Handle<RewardRevealNode> AddNode(const Context& context) const;
    Routine Reveal(Handle<Transform> openTarget);
    Routine Fly(Handle<Transform> target, float seconds);
    void Finish();

    std::vector<Handle<RewardRevealNode>> nodeByTierPrefabs;
    Handle<RewardRevealNode> unlockBattleModePrefab;
    Handle<Transform> StartPosition, OpenPosition;
    Handle<RewardRevealNode> node;
};

} // namespace glimmets
