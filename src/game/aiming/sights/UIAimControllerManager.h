// Keeps the aiming controller that suits the selected hero and ability: at most one, from the selection until the
// shot is over. The battle screen owns it.
#pragma once

#include "game/aiming/sights/UIAimingController.h"

namespace glimmets
{

class IAbilityDataComponent;

class UIAimControllerManager : public Tracked
{
public:
    UIAimControllerManager();

    // Every controller's template, to be loaded ahead.
    static std::vector<std::string> Prefabs();

    void SetAimUIForAbility(const Handle<Actor>& actor, const IAbilityDataComponent& abilityData);
    void SetAimUIForActor(Handle<Actor> actor, UIAimingController::ControllerType uiType, float range);

    // These do nothing while there is no controller.
    void UpdateAimUI(const PredictedPath& predictedPath);
    void ResetAimUI();
    void ShowAimUI(bool shouldShow);

    void Shutdown();

private:
    void OnActorSelection(const ActorEvent& event);
    void OnAbilitySelection(const ActorEvent& event);
    void OnAimingFinished() { ReturnControllerToCache(); }
    void OnActorTurnEndOrDeath();

    void ReturnControllerToCache();
    void SubscribeToActor(const Handle<Actor>& actor);
    void UnsubscribeFromActor();

    Handle<Actor> aimingActor;
    std::vector<std::pair<ActorEventKind, ActorDelegate>> actorSubscriptions;
    std::string currentControllerPath;
    Handle<UIAimingController> currentController;
};

} // namespace glimmets
