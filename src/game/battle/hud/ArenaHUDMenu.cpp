/*
 * Shows and hides the battle's controls as the turns change, and links them to the battle's data.
 * Show has to come first, since it takes the arena data from the context, fetches the inspector
 * from the prefab cache and subscribes to the events. The turn methods then switch the wheel,
 * buttons and counter, while selections and turn ends reach the inspector as actor events. Hide
 * gives the inspector back and ends the subscriptions.
 */
#include "game/battle/hud/ArenaHUDMenu.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/aiming/hud/EdgeAlertAnimController.h"
#include "game/aiming/hud/PowerMeters.h"
#include "game/aiming/hud/UIAimPivot.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/hud/ArenaPauseMenu.h"
#include "game/battle/hud/UIArenaRoundCounter.h"
#include "game/battle/hud/UIElementWheel.h"
#include "game/battle/hud/inspector/GlimmetInspector.h"
#include "game/battle/hud/objectives/UIObjectiveDisplay.h"
#include "game/battle/loot/PrizeballBehavior.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/rules/AutoPlayController.h"
#include "game/devtools/panels/ArenaDebugMenu.h"
#include "game/maps/data/BaseTileData.h"
#include "game/ui/UIUtils.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/Toggles.h"

namespace glimmets
{

REGISTER_MENU(ArenaHUDMenu, MenuBase, "UI/Arena/ArenaHUDMenu");

void ArenaHUDMenu::Describe(Type<ArenaHUDMenu>& type)
{
    type.Field("roundCounter", &ArenaHUDMenu::roundCounter);
    type.Field("elementWheel", &ArenaHUDMenu::elementWheel);
    type.Field("prizeballTarget", &ArenaHUDMenu::prizeballTarget);
    type.Field("hitComboCounterPrefab", &ArenaHUDMenu::hitComboCounterPrefab);
    type.Field("glimmetInspectorPrefab", &ArenaHUDMenu::glimmetInspectorPrefab);
    type.Field("autoPlayButton", &ArenaHUDMenu::autoPlayButton);
    type.Field("pauseButton", &ArenaHUDMenu::pauseButton);
    type.Field("pauseButtonObjectives", &ArenaHUDMenu::pauseButtonObjectives);
    type.Field("aimPivot", &ArenaHUDMenu::aimPivot);
    type.Field("pivotPowerMeter", &ArenaHUDMenu::pivotPowerMeter);
    type.Field("edgeAlert", &ArenaHUDMenu::edgeAlert);
    // These three are private and have no caller in this class; they are reached through the names
    // given here, so the strings must stay in step with whatever uses them.
    type.Method("OpenDebugMenu", &ArenaHUDMenu::OpenDebugMenu);
    type.Method("ShowPause", &ArenaHUDMenu::ShowPause);
    type.Method("ToggleAutoPlayEnable", &ArenaHUDMenu::ToggleAutoPlayEnable);
}

void ArenaHUDMenu::OpenDebugMenu()
{
    MenuManager::Instance().Push<ArenaDebugMenu>(std::make_shared<ArenaDebugMenu::ArenaDebugMenuContext>(arenaData),
                                                 false);
}

// The context must be an ArenaHUDContextData. Its arena data is stored first because the round
// counter is handed it below, and the turn methods read it later without a test.
void ArenaHUDMenu::Show(const MenuContext&)
{
    arenaData = ContextAs<ArenaHUDContextData>()->arenaData;
    inspector = PrefabCacheManager::Instance()
                    .GetInstance(glimmetInspectorPrefab, GetTransform())
                    ->GetComponent<GlimmetInspector>();
    roundCounter->AssignArenaData(arenaData);
    roundCounter->Show(false);
    UIUtils::AddChild(*this, hitComboCounterPrefab);

    // Each registration here needs its counterpart in Hide, with the same object and method. The
    // actor events need none of their own, as Clear ends them together.
    EventManager::RegisterToEvent(ShowPauseButtonEvent, {this, &ArenaHUDMenu::ShowPauseButton});
    EventManager::RegisterToEvent(HidePauseButtonEvent, {this, &ArenaHUDMenu::HidePauseButton});
    subscriptions.Broadcast<ActorEvents::ActorSelected>({this, &ArenaHUDMenu::OnActorSelection});
    subscriptions.Broadcast<ActorEvents::EndPlayerTurn>({this, &ArenaHUDMenu::OnEndOfTurn});
    subscriptions.Broadcast<ActorEvents::EndEnemyTurn>({this, &ArenaHUDMenu::OnEndOfTurn});
}

MenuContext ArenaHUDMenu::Hide()
{
    prizeballTarget->Shutdown();
    // The exchange empties the member, so a second Hide cannot return the same inspector twice. It
    // is shut down before it goes back, because the cache may hand it out again.
    if (const auto pooled = std::exchange(inspector, {}))
    {
        pooled->Shutdown();
        pooled->GetComponent<PrefabCacheInstance>()->ReturnToCache();
    }
    EventManager::UnregisterFromEvent(ShowPauseButtonEvent, {this, &ArenaHUDMenu::ShowPauseButton});
    EventManager::UnregisterFromEvent(HidePauseButtonEvent, {this, &ArenaHUDMenu::HidePauseButton});
    subscriptions.Clear();
    return MenuBase::Hide();
}

// Builds on ShowCutscene, which leaves the auto-play button alone, so that is switched off here.
void ArenaHUDMenu::ShowIntro()
{
    ShowCutscene();
    autoPlayButton->SetActive(false);
    elementWheel->ShowWheel();
}

// Brings back what ShowCutscene and ShowIntro switched off. The pause button is the exception:
// after a HidePauseButtonEvent the flag is true, SetActive gets false, and the button stays away
// turn after turn until a ShowPauseButtonEvent clears the flag.
void ArenaHUDMenu::ShowPlayerTurn()
{
    elementWheel->ShowWheel();
    elementWheel->GetObject().SetActive(true);
    inspector->Show();
    pauseButton->SetActive(!forceDisablePauseButton);
    // Asked afresh each player turn, so a change in what the controller allows shows at the next
    // one.
    autoPlayButton->SetActive(arenaData->autoPlayController->IsAutoPlayAllowed());
    roundCounter->SetRoundCount(arenaData->stateData.roundCount);
}

void ArenaHUDMenu::ShowHeroTurn(const Handle<Actor>& hero)
{
    elementWheel->SetElement(hero->Data().Get<ElementDataComponent>().GetElement());
}

// Puts the wheel back in place of the single element that ShowHeroTurn set. The enemies' turn uses
// it as well.
void ArenaHUDMenu::DisableHeroTurnUI()
{
    elementWheel->ShowWheel();
}

void ArenaHUDMenu::ShowCutscene()
{
    pauseButton->SetActive(false);
    elementWheel->GetObject().SetActive(false);
}

// Selecting the actor already on display changes nothing. For another one the inspector is shut
// down first, but only if it is in use, so that the old actor is let go before the new one is
// shown.
void ArenaHUDMenu::InspectActor(const Handle<Actor>& actor)
{
    if (inspector->InspectedActor() == actor)
        return;
    if (inspector->Initialized())
        inspector->Shutdown();
    inspector->DisplayActor(actor);
}

// Battles other than campaign and guild ones return at once, and so do missions without
// objectives; the display then stays as it was.
void ArenaHUDMenu::DisplayPauseButtonObjectives()
{
    if (!arenaData->IsCampaignBattle() && !arenaData->IsGuildsBattle())
        return;
    if (const auto& objectives = arenaData->missionData->Objectives())
        pauseButtonObjectives->DisplayPauseButtonObjectives(*objectives, arenaData->dataTracker.get());
}

UIArenaRoundCounter& ArenaHUDMenu::RoundCounter() const
{
    return *roundCounter;
}

UIElementWheel& ArenaHUDMenu::ElementWheel() const
{
    return *elementWheel;
}

ArenaPrizeballTarget& ArenaHUDMenu::PrizeballTarget() const
{
    return *prizeballTarget;
}

void ArenaHUDMenu::ShowPause()
{
    const auto context = std::make_shared<ArenaPauseMenu::ArenaPauseMenuContext>();
    context->arenaData = arenaData;
    MenuManager::Instance().Push<ArenaPauseMenu>(context, false);
}

// The sprite is set from the controller's state after the toggle, not flipped by itself, so the
// button cannot drift away from the real mode.
void ArenaHUDMenu::ToggleAutoPlayEnable()
{
    AutoPlayController& autoPlay = *arenaData->autoPlayController;
    autoPlay.ToggleAutoPlay();
    autoPlayButton->GetComponent<UIToggleSpriteState>()->ToggleSprite(autoPlay.IsInAutoPlayMode());
}

void ArenaHUDMenu::ShowPauseButton(const std::string&, const EventArgs*)
{
    forceDisablePauseButton = false;
    pauseButton->SetActive(true);
}

// Sets the flag besides hiding the button, since ShowPlayerTurn would otherwise bring it back at
// the next turn.
void ArenaHUDMenu::HidePauseButton(const std::string&, const EventArgs*)
{
    forceDisablePauseButton = true;
    pauseButton->SetActive(false);
}

// An empty selection is ignored, so deselecting leaves the last actor on display until the turn
// ends.
void ArenaHUDMenu::OnActorSelection(const ActorEvent& event)
{
    if (const Handle<Actor>& selection = event.As<ActorSelectionPayload>().newSelection)
        InspectActor(selection);
}

// Runs at the end of the player's turn and of the enemies' turn, so no actor stays on display into
// the next one.
void ArenaHUDMenu::OnEndOfTurn()
{
    inspector->Shutdown();
}

} // namespace glimmets
