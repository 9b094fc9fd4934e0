// The hub: the screen at the bottom of the menu stack, from which battles, heroes and portals are reached.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Animator;
class Label;
} // namespace engine

namespace glimmets
{

class ActionableBadge;
class UIButton;

class LandingPage : public MenuBase
{
public:
    struct Context : MenuContextData
    {
    };

    struct ButtonSetup
    {
        static void Describe(Type<ButtonSetup>& type);

        Handle<UIButton> button;
        Handle<ActionableBadge> actionableBadge;
        /// Tells the page's animator how to leave.
        int ExitCode = 0;
        Handle<Label> title;
        Handle<Label> countdown;
        Handle<SceneObject> lockedIcon;
    };

    static void Describe(Type<LandingPage>& type);

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    /// Closes the battle choices when they are open, and otherwise asks whether to quit.
    void OnNavigationBack() override;
    float GetSecondsUntilTokenClean() const override { return -1; }

    void OnGotoPortals();
    void OnGotoHeroes();
    void OnToggleBattleSubMenu();
    void OnGotoCampaign();
    void OnGotoGuilds();
    /// A tap on the guilds button before guilds are open: says what opens them.
    void OnGuildsLocked();
    void OnGotoTower();

private:
    static constexpr const char* kinetryBattleSetActiveID = "BattleSet_Active";
    static constexpr const char* kinetryExitingModeID = "ExitType";

    static void SetBattleEventButton(const ButtonSetup& setup, const std::string& title, const std::string& countdown,
                                     bool isAvailable);
    static void QuitTheGame();

    /// Only the first of several taps leads anywhere.
    void TryGoto(const Callback& gotoAction, int exitKinetryCode);
    Routine KeepButtonsCurrent();
    void UpdateTowerButton();

    Handle<Animator> mainKinetry;
    Handle<ActionableBadge> heroBubble;
    ButtonSetup portalsButton;
    ButtonSetup heroesButton;
    ButtonSetup battleButton;
    ButtonSetup campaignButton;
    ButtonSetup guildsButton;
    ButtonSetup towerButton;
    bool exited = false;
    /// The id of the tower that is open.
    std::optional<std::string> currentTower;
    RunningRoutine periodicUpdate;
};

} // namespace glimmets
