/*
 * Chooses an aiming controller for the selected actor's ability, borrows it from the prefab cache
 * and forwards path updates to it. A broadcast selection of a player's actor starts this with the
 * default ability, and a later ability selection on that actor may swap the controller. The
 * controller's own termination event returns it to the cache but keeps the actor's subscriptions;
 * the end of the turn or a death drops both. The constructor's broadcast subscription lasts until
 * Shutdown.
 */
#include "game/aiming/sights/UIAimControllerManager.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

namespace
{

using ControllerType = UIAimingController::ControllerType;

// In the order of ControllerType.
constexpr std::array uiPrefabs = {"UI/Arena_Misc/AimingUI/p_JumperTargetDefault",
                                  "UI/Arena_Misc/AimingUI/p_LaserSightDefault",
                                  "UI/Arena_Misc/AimingUI/p_LaserSightSingleTarget",
                                  "UI/Arena_Misc/AimingUI/p_LaserSightFullRange",
                                  "UI/Arena_Misc/AimingUI/p_LaserSightStrafer",
                                  "UI/Arena_Misc/AimingUI/p_AbilityTargetDefault",
                                  "UI/Arena_Misc/AimingUI/p_Ghost"};

} // namespace

UIAimControllerManager::UIAimControllerManager()
{
    ActorEventManager::Instance().SubscribeToBroadcast<ActorEvents::ActorSelected>(
        {this, &UIAimControllerManager::OnActorSelection});
}

std::vector<std::string> UIAimControllerManager::Prefabs()
{
    return {uiPrefabs.begin(), uiPrefabs.end()};
}

void UIAimControllerManager::SetAimUIForAbility(const Handle<Actor>& actor, const IAbilityDataComponent& abilityData)
{
    const AbilityAttributeSet& xml = abilityData.AbilityXml();
    // Tested before the usage type, so an ability aimed at a dead hero gets the spawn marker even
    // if it is also a launch.
    if (xml.targetingData && xml.targetingData->targetType == AbilityTargetingData::TargetTypes::DeadHero)
        SetAimUIForActor(actor, ControllerType::SpawnTarget, 1);
    else if (xml.UsageType() == EAbilityUsageType::Launch)
        SetAimUIForActor(actor, xml.LaunchData().aimingUI, xml.LaunchData().range);
    else if (xml.UsageType() == EAbilityUsageType::SelectTarget)
        SetAimUIForActor(actor, ControllerType::AbilityTarget, xml.TargetingData().maxRange);
    else
        SetAimUIForActor(actor, ControllerType::LaserSightDefault, 1);
}

// The actor is taken by value, because aimingActor is cleared on the way and a reference to it
// would end up null.
void UIAimControllerManager::SetAimUIForActor(Handle<Actor> actor, ControllerType uiType, float range)
{
    // Hides the old controller while it changes hands; Setup switches it on again.
    ShowAimUI(false);
    // The enum value is the index, so both lists must keep the same order. A value past the end
    // makes at() throw.
    const std::string path = uiPrefabs.at(static_cast<size_t>(uiType));
    if (currentController && path == currentControllerPath)
    {
        // The same prefab is reused without a trip to the cache, but its last use must still be
        // closed: this releases the old targets and removes the handlers from the old actor before
        // Setup replaces it.
        currentController->Shutdown();
        currentController->GetTransform().SetParent(actor->GetTransform(), Keep::World);
    }
    else
    {
        // This clears currentControllerPath, so the new path can be stored only afterwards.
        ReturnControllerToCache();
        currentController = PrefabCacheManager::Instance()
                                .GetInstance(path, actor->GetTransform(), ParentMode::IgnoreParentTransform)
                                ->GetComponent<UIAimingController>();
        currentControllerPath = path;
    }
    currentController->Setup(actor, range);
    // The old handlers must go before SubscribeToActor overwrites aimingActor, which names the
    // actor they are removed from.
    UnsubscribeFromActor();
    SubscribeToActor(actor);
}

void UIAimControllerManager::UpdateAimUI(const PredictedPath& predictedPath)
{
    if (currentController)
        currentController->UpdateUI(predictedPath);
}

void UIAimControllerManager::ResetAimUI()
{
    if (currentController)
        currentController->Reset();
}

void UIAimControllerManager::ShowAimUI(bool shouldShow)
{
    if (currentController)
        currentController->GetObject().SetActive(shouldShow);
}

void UIAimControllerManager::Shutdown()
{
    // Also works when nothing is being aimed, since both of its steps accept an empty state.
    OnActorTurnEndOrDeath();
    ActorEventManager::Instance().UnsubscribeFromBroadcast<ActorEvents::ActorSelected>(
        {this, &UIAimControllerManager::OnActorSelection});
}

void UIAimControllerManager::OnActorSelection(const ActorEvent& event)
{
    const Handle<Actor>& actor = event.As<ActorSelectionPayload>().newSelection;
    // A cleared selection or an actor the player does not own leaves the present controller as it
    // is.
    if (actor && ActorUtils::IsActorPlayerOwned(*actor))
        SetAimUIForAbility(actor, *actor->Data().Get<AbilityInventoryDataComponent>().DefaultAbilityData());
}

void UIAimControllerManager::OnAbilitySelection(const ActorEvent& event)
{
    const IAbilityDataComponent& ability = *event.As<AbilityDataPayload>().abilityData;
    SetAimUIForAbility(ability.MyActor(), ability);
}

void UIAimControllerManager::OnActorTurnEndOrDeath()
{
    ReturnControllerToCache();
    UnsubscribeFromActor();
}

void UIAimControllerManager::ReturnControllerToCache()
{
    currentControllerPath.clear();
    // The member is emptied before Shutdown fires its untargeting events, so a handler that led
    // back here would find nothing to return a second time.
    if (const Handle<UIAimingController> controller = std::exchange(currentController, nullptr))
    {
        controller->Shutdown();
        controller->GetComponent<PrefabCacheInstance>()->ReturnToCache(ParentMode::IgnoreParentTransform);
    }
}

void UIAimControllerManager::SubscribeToActor(const Handle<Actor>& actor)
{
    using Self = UIAimControllerManager;
    aimingActor = actor;
    // The first event depends on the controller: the launch by default, the landing for a reticle.
    // So currentController must be set before this call.
    actorSubscriptions = {{currentController->TerminationEventType(), {this, &Self::OnAimingFinished}},
                          {ActorEventKind::Of<ActorEvents::ActorDeath>(), {this, &Self::OnActorTurnEndOrDeath}},
                          {ActorEventKind::Of<ActorEvents::ActorTurnEnd>(), {this, &Self::OnActorTurnEndOrDeath}},
                          {ActorEventKind::Of<ActorEvents::AbilitySelected>(), {this, &Self::OnAbilitySelection}}};
    for (const auto& [kind, handler] : actorSubscriptions)
        ActorEventManager::Instance().SubscribeToDirectEvent(kind, actor, handler);
}

void UIAimControllerManager::UnsubscribeFromActor()
{
    // The list is emptied as it is read, so a second call does nothing.
    for (const auto& [kind, handler] : std::exchange(actorSubscriptions, {}))
        ActorEventManager::Instance().UnsubscribeFromDirectEvent(kind, aimingActor, handler);
    aimingActor = nullptr;
}

} // namespace glimmets
