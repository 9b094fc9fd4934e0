// The counters over the pachinko board, and the popup at a level's end.
#pragma once

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/profile/rewards/RewardBase.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

// Rewrites its widgets from the session on each update, so nothing has to tell it of a new score.
class PachinkoHUDMenu : public MenuBase
{
public:
    static void Describe(Type<PachinkoHUDMenu>& type);

    // Fills the counters at once instead of leaving the template's own text up until the next
    // update.
    void Show(const MenuContext&) override { Update(); }
    void OnNavigationBack() override;

private:
    void Update() override;

    Handle<Label> levelCounter;
    Handle<Label> scoreCounter;
    Handle<Label> heroCounter;
    Handle<SpriteWidget> progressMeter;
};

// Its exit marks the session for leaving and pops the menu, but does not end the mode itself.
class PachinkoLevelCompleteMenu : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        std::vector<RewardedItem> rewardPool;
    };

    static void Describe(Type<PachinkoLevelCompleteMenu>& type);

    void Show(const MenuContext& context) override;
    void OnExit();

private:
    Handle<SceneObject> continueButton;
};

} // namespace glimmets
