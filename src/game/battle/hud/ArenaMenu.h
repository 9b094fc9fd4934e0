// The battle screen proper. It loads and holds what every battle needs, rings the units, keeps the aiming sights and
// shakes the camera. It is ready before the first actor is made.
#pragma once

#include "game/battle/hud/ActorSubscriptions.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class ArenaData;
class ObjectShaker;
class UIAimControllerManager;
class UICombatStatusIndicator;

class ArenaMenu : public MenuBase
{
public:
    struct ArenaContextData : MenuContextData
    {
        std::shared_ptr<ArenaData> arenaData;
    };

    static void Describe(Type<ArenaMenu>& type);

    // Empty outside a battle.
    static Handle<ArenaMenu> Find();
    static std::vector<std::string> GetAllAssetsToPreload();

    Routine OnPrepare(MenuContext context, Callback doAbort) override;
    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void OnNavigationBack() override {}
    float GetSecondsUntilTokenClean() const override { return -1; }

    const Handle<ObjectShaker>& CameraShaker() const { return cameraShaker; }
    // Null unless the menu is shown.
    UIAimControllerManager* AimUIManager() const { return aimUIManager.get(); }
    void ShowCombatStatusIndicatorForActor(const Handle<Actor>& actor, bool show);

private:
    struct Indicator
    {
        void Release();

        Handle<UICombatStatusIndicator> ring;
        ActorSubscriptions subscriptions;
    };

    void OnCameraShakeAnimationEvent(const ActorEvent& event);
    void OnActorSpawn(const ActorEvent& event);
    void AddCombatStatusIndicator(const Handle<Actor>& actor);
    void RemoveCombatStatusIndicator(const Handle<Actor>& actor);

    Handle<SceneObject> defaultCombatIndicatorPrefab;
    // For actors that cannot be pushed.
    Handle<SceneObject> mechCombatIndicatorPrefab;
    Handle<ObjectShaker> cameraShaker;
    std::shared_ptr<UIAimControllerManager> aimUIManager;
    OrderedMap<Handle<Actor>, Indicator> indicatorInstances;
    ActorSubscriptions subscriptions;
};

} // namespace glimmets
