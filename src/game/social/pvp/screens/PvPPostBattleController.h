// What follows a ladder fight: the result, the rewards if there are any, and back to the opponents.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/battle/results/PostBattleController.h"

namespace glimmets
{

class PvPPostBattleController : public PostBattleController
{
public:
    // Adds the ladder's numbers to the common context; the result popup reads them and shows them
    // after a victory.
    struct PvPContextData : ContextData
    {
        int PvPAwardedPoints = 0;
        int PvPNewScore = 0;
        int PvPNewRank = 0;
    };

    using PostBattleController::PostBattleController;

    void GotoNextMenu() override;

private:
    // In the order they are passed through; Rewards is skipped when there are none.
    enum class State
    {
        Init,
        Results,
        Rewards,
        Unload
    };

    void ShowResults();
    void ShowRewards();
    void Unload();
    // Ends the controller as Unload does, but leaves the menu stack alone.
    void EndWithoutScreens() override;

    State currentState = State::Init;
    // Empty until ShowResults has its popup, so ShowRewards tests it before closing.
    Handle<MenuBase> resultPopup;
};

class UIPvpBattleResultPopup : public MenuBase
{
public:
    static void Describe(Type<UIPvpBattleResultPopup>& type);

    void Show(const MenuContext& context) override;
    void OnNavigationBack() override { PostBattleController::Continue(*this); }

private:
    Handle<Label> body;
};

} // namespace glimmets
