// Holds a large status widget for each boss, from when its stage is ready until its death.
#pragma once

#include "game/battle/hud/ActorSubscriptions.h"
#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{

class UIActorStatusWidget;

class UIBossHUD : public SingletonBehavior<UIBossHUD>
{
public:
    static void Describe(Type<UIBossHUD>& type);

    void AssignBossActor(const Handle<Actor>& actor);

private:
    struct Boss
    {
        Handle<UIActorStatusWidget> widget;
        ActorSubscriptions subscriptions;
    };

    void AwakeDerived() override;
    void OnDestroyDerived() override;
    void OnActorSpawned(const ActorEvent& event);
    void OnAfterStageTransition();
    void OnDeath(const Handle<Actor>& actor);
    void Update() override;

    std::string bossActorStatusWidgetPrefabPath;
    float delayBeforeDisabling = 0;
    // Counts down from a boss's death, and hides the widget that it had when it runs out; -1 when stopped.
    float disablingTimer = -1;
    Handle<UIActorStatusWidget> disabledWidget;
    OrderedMap<Handle<Actor>, Boss> bosses;
    ActorSubscriptions subscriptions;
};

} // namespace glimmets
