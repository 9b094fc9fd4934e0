// Walks the player through the screens that follow a battle, under one bar of buttons. Hold it by shared_ptr: leaving
// ends the state that owns it.
#pragma once

#include "game/profile/rewards/RewardBase.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class ArenaData;

class PostBattleController : public Tracked, public std::enable_shared_from_this<PostBattleController>
{
public:
    /// Every screen of the sequence gets this one record. Other features use it, without a controller or a battle, to
    /// show a list of rewards.
    struct ContextData : MenuContextData
    {
        bool WasLoss() const { return !WasVictory; }

        Handle<PostBattleController> Controller;
        std::shared_ptr<ArenaData> CompletedArenaData;
        bool WasVictory = false;
        std::vector<RewardPtr> RewardsToShow;
        std::string RewardsHeaderTag;
        std::vector<RewardPtr> FirstTimeRewards;
        std::vector<RewardPtr> GeneralRewards;
    };

    PostBattleController(std::shared_ptr<ContextData> contextData, Callback onExit);

    /// What the back key does on a screen of the sequence: the same as Next. Without a controller it closes the screen.
    static void Continue(const MenuBase& screen);

    virtual void GotoNextMenu() = 0;
    const std::shared_ptr<ContextData>& Context() const { return context; }
    /// Run each frame while the sequence runs: once something other than the sequence has closed all of its screens,
    /// nothing leads back to them, and the sequence ends where the player is.
    void EndIfClosedElsewhere();

protected:
    /// A button without an action is left out.
    void SetNAV(Callback onNext, Callback onMainMenu, Callback onPlayAgain);
    virtual void OnExit();
    /// While the sequence itself is on its way out, its screens may be gone already.
    virtual bool IsLeaving() const { return false; }
    virtual void EndWithoutScreens() { OnExit(); }

private:
    std::shared_ptr<ContextData> context;
    Callback onExit;
    bool showRequested = false;
    bool hasExited = false;
};

/// A screen that the player may leave only once it has done its work.
class PostBattleMenuBase : public MenuBase
{
public:
    virtual bool IsCompleted() const = 0;
};

} // namespace glimmets
