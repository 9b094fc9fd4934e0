/*
 * Runs one aiming session as a walk along a list of steps. Show builds the steps and hands them
 * callbacks through which a step moves forward, moves back or closes the panel. An index past the
 * end starts the ability and an index below zero cancels it. Both outcomes are fired as actor
 * events, and a cancel is finished in the panel's own handler of that event. A step is hidden
 * before the index moves, because selection steps record their choice for the payload when they
 * hide.
 */
#include "game/aiming/panel/ActiveAbilityPanel.h"

#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventRelayManager.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/model/ArenaEntityManager.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/MathUtil.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(ActiveAbilityPanel, MenuBase, "UI/Arena_Misc/Targeting/ActiveAbilityPanel");

using namespace ActorEvents;

void ActiveAbilityPanel::Describe(Type<ActiveAbilityPanel>& type)
{
    type.Field("components", &ActiveAbilityPanel::components);
    // The described name belongs to the template, not to the member screenFX, which holds the live
    // instance.
    type.Field("screenFX", &ActiveAbilityPanel::screenFXTemplate);
}

Handle<Actor> ActiveAbilityPanel::User() const
{
    return context->abilityData->MyActor();
}

void ActiveAbilityPanel::Show(const MenuContext&)
{
    context = ContextAs<Context>();
    steps = ActiveAbilityPanelStep::BuildSteps({{this, &ActiveAbilityPanel::ClosePanel},
                                                {this, &ActiveAbilityPanel::ShowNextStep},
                                                {this, &ActiveAbilityPanel::ShowLastStep},
                                                components,
                                                context->abilityData,
                                                context->heroTag});
    currentStep = 0;

    ActorEventManager& events = ActorEventManager::Instance();
    // The subscriptions stand before the first step is shown, because a step can move on inside
    // its own Show.
    events.SubscribeToBroadcast<TriggeredAbilityCancelled>({this, &ActiveAbilityPanel::OnAbilityCancelled});
    events.SubscribeToBroadcast<GameOver>({this, &ActiveAbilityPanel::RemoveFromStack});
    events.SubscribeToDirectEvent<AbilitySelected>(User(), {this, &ActiveAbilityPanel::OnAbilitySelected});
    events.FireDirectEventAndBroadcast<TriggeredAbilityAiming>(User());
    components->Clean();
    StartScreenEffect();
    // With full-screen targeting this call shows two steps: step 0 moves on at once, so
    // currentStep is already 1 on return.
    ShowCurrentStep(true, {});
    EventManager::NotifyEvent("actorAbilitySelected", ActorEventRelayManager::AbilityDataArgs(context->abilityData));
}

MenuContext ActiveAbilityPanel::Hide()
{
    ActorEventManager& events = ActorEventManager::Instance();
    events.UnsubscribeFromBroadcast<TriggeredAbilityCancelled>({this, &ActiveAbilityPanel::OnAbilityCancelled});
    events.UnsubscribeFromBroadcast<GameOver>({this, &ActiveAbilityPanel::RemoveFromStack});
    StopFollowingSelection();
    HideCurrentStep();
    components->Clean();
    // This is -1 after backing out of the first step, and the number of steps after the ability
    // was started.
    context->currentStep = currentStep;
    // One of them may be what asked for this.
    for (auto& step : std::exchange(steps, {}))
        Retire(std::move(step));
    if (const Handle<PrefabCacheInstance> effect = std::exchange(screenFX, nullptr))
        effect->ReturnToCache();
    return context;
}

void ActiveAbilityPanel::StartScreenEffect()
{
    screenFX =
        PrefabCacheManager::Instance().GetInstance(screenFXTemplate, ArenaEntityManager::Instance().GetTransform());
    screenFX->GetComponent<UIColorWidgetCollection>()->ShowColorType(
        User()->Data().Get<ElementDataComponent>().GetElement());
    screenFX->GetTransform().SetLocalScale(Vector3::one);
    screenFX->GetTransform().SetPosition(MathUtil::WorldToHudPos(User()->GetTransform().Position()));
}

void ActiveAbilityPanel::ShowCurrentStep(bool fromPreviousStep, const ActiveAbilityPanelStepContext& stepContext)
{
    components->HideAll();
    // Set before Show runs, because a nested ShowNextStep or ShowLastStep has to find this step to
    // hide it.
    shownStep = steps.at(static_cast<size_t>(currentStep));
    shownStep->Show(fromPreviousStep, stepContext);
}

void ActiveAbilityPanel::HideCurrentStep()
{
    // Cleared before the call, so that a second request, such as Hide after ClosePanel, finds
    // nothing left to hide.
    if (const auto step = std::exchange(shownStep, nullptr))
        step->Hide();
}

void ActiveAbilityPanel::ShowNextStep(const ActiveAbilityPanelStepContext& stepContext)
{
    HideCurrentStep();
    // With two steps, leaving step 1 makes the index 2, which is past the end, so the ability
    // starts.
    if (++currentStep < std::ssize(steps))
        ShowCurrentStep(true, stepContext);
    else
        Initiate();
}

void ActiveAbilityPanel::ShowLastStep(const ActiveAbilityPanelStepContext& stepContext)
{
    HideCurrentStep();
    if (--currentStep >= 0)
        ShowCurrentStep(false, stepContext);
    else
        Cancel();
}

void ActiveAbilityPanel::ClosePanel()
{
    HideCurrentStep();
    Cancel();
}

void ActiveAbilityPanel::Initiate()
{
    // Comes first, so that a selection made in response to the start cannot reach ClosePanel and
    // cancel the ability just started.
    StopFollowingSelection();
    ActiveAbilityInitiatedPayload payload(context->abilityData, {}, {});
    for (const auto& step : steps)
        step->AddToPayload(payload);
    ActorEventManager::Instance().FireDirectEventAndBroadcast<TriggeredAbilityInitiated>(User(), payload);
    RemoveFromStack();
}

void ActiveAbilityPanel::Cancel()
{
    // Only fires the event. OnAbilityCancelled hears the broadcast, restores the default ability
    // and removes the panel, so a cancel fired from elsewhere ends the same way.
    ActorEventManager::Instance().FireDirectEventAndBroadcast<TriggeredAbilityCancelled>(User());
}

// A hero that is picked again starts over from its default ability. The ability on show could then no longer act, so
// it is given up as if the panel had been closed, and the hero keeps its turn.
void ActiveAbilityPanel::OnAbilitySelected(const ActorEvent& event)
{
    if (event.As<AbilityDataPayload>().abilityData != context->abilityData)
        ClosePanel();
}

void ActiveAbilityPanel::StopFollowingSelection()
{
    // The hero may be gone already when the battle is taken down with the panel open.
    if (context->abilityData)
        ActorEventManager::Instance().UnsubscribeFromDirectEvent<AbilitySelected>(
            context->abilityData->MyActor(), {this, &ActiveAbilityPanel::OnAbilitySelected});
}

void ActiveAbilityPanel::OnAbilityCancelled()
{
    // Has to precede the default selection: an AbilitySelected raised by it for other ability data
    // would lead through ClosePanel to another cancel.
    StopFollowingSelection();
    User()->Data().Get<SelectedAbilityDataComponent>().SelectDefaultAbility();
    RemoveFromStack();
}

void ActiveAbilityPanel::RemoveFromStack()
{
    MenuManager::Instance().RemoveFirst<ActiveAbilityPanel>();
}

} // namespace glimmets
