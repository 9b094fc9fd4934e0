// Holds a large status widget for each boss, from when its stage is ready until a moment after its death.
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

    std::string bossActorStatusWidgetPrefabPath;
    float delayBeforeDisabling = 0;
    OrderedMap<Handle<Actor>, Boss> bosses;
    ActorSubscriptions subscriptions;
};

} // namespace glimmets
