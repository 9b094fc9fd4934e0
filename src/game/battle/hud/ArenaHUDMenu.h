// The controls and counters round the edge of a battle. The battle's states tell it whose turn it is.
#pragma once

#include "game/battle/hud/ActorSubscriptions.h"
#include "game/foundation/EventManager.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class ArenaData;
class ArenaPrizeballTarget;
class EdgeAlertAnimController;
class GlimmetInspector;
class UIAimPivot;
class UIArenaRoundCounter;
class UIElementWheel;
class UIObjectiveArenaPauseButtonDisplay;
class UIPivotPowerMeter;

// The methods for the turns may be called only between Show and Hide. They use the arena data and
// the inspector without a test, and Hide empties the inspector.
class ArenaHUDMenu : public MenuBase
{
public:
    // What a caller must pass when it pushes this menu; the arena data is shared with the battle,
    // not copied.
    struct ArenaHUDContextData : MenuContextData
    {
        std::shared_ptr<ArenaData> arenaData;
    };

    // Raised by name through EventManager, so code that holds no pointer to the menu can show or
    // hide the button.
    static constexpr auto ShowPauseButtonEvent = "Arena.ShowPauseButton";
    static constexpr auto HidePauseButtonEvent = "Arena.HidePauseButton";

    static void Describe(Type<ArenaHUDMenu>& type);

    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    // Left empty so that going back does not close the controls in the middle of a battle.
    void OnNavigationBack() override {}
    float GetSecondsUntilTokenClean() const override { return -1; }

    void ShowIntro();
    void ShowPlayerTurn();
    void ShowHeroTurn(const Handle<Actor>& hero);
    void ShowEnemyTurn() { DisableHeroTurnUI(); }
    void DisableHeroTurnUI();
    void ShowCutscene();
    void InspectActor(const Handle<Actor>& actor);
    void DisplayPauseButtonObjectives();

    // These three dereference their handles, so the prefab must have filled them. The three
    // getters after them return the handle itself, which a caller can test first.
    UIArenaRoundCounter& RoundCounter() const;
    UIElementWheel& ElementWheel() const;
    ArenaPrizeballTarget& PrizeballTarget() const;
    const Handle<UIAimPivot>& AimPivot() const { return aimPivot; }
    const Handle<UIPivotPowerMeter>& PivotPowerMeter() const { return pivotPowerMeter; }
    const Handle<EdgeAlertAnimController>& EdgeAlert() const { return edgeAlert; }

private:
    void ShowPause();
    void OpenDebugMenu();
    void ToggleAutoPlayEnable();
    void ShowPauseButton(const std::string& name, const EventArgs* args);
    void HidePauseButton(const std::string& name, const EventArgs* args);
    void OnActorSelection(const ActorEvent& event);
    void OnEndOfTurn();

    // The handles down to edgeAlert are filled through the names listed in Describe, not by this
    // class's own code.
    Handle<UIArenaRoundCounter> roundCounter;
    Handle<UIElementWheel> elementWheel;
    Handle<ArenaPrizeballTarget> prizeballTarget;
    Handle<SceneObject> hitComboCounterPrefab;
    Handle<SceneObject> glimmetInspectorPrefab;
    Handle<SceneObject> autoPlayButton;
    Handle<SceneObject> pauseButton;
    Handle<UIObjectiveArenaPauseButtonDisplay> pauseButtonObjectives;
    Handle<UIAimPivot> aimPivot;
    Handle<UIPivotPowerMeter> pivotPowerMeter;
    Handle<EdgeAlertAnimController> edgeAlert;

    // Outlasts the single turn: set and cleared by the two pause button events and read by
    // ShowPlayerTurn.
    bool forceDisablePauseButton = false;
    std::shared_ptr<ArenaData> arenaData;
    // Borrowed from the prefab cache in Show and returned in Hide; empty at other times.
    Handle<GlimmetInspector> inspector;
    ActorSubscriptions subscriptions;
};

} // namespace glimmets
