/*
 * Creates an actor's floating status widget and an enemy's ability counter, and gives them back
 * when the behaviour shuts down. The data component holds both handles, and the behaviour turns
 * actor events into calls on it. A death drops the widget's handle, so that the widget can finish
 * by itself, while the counter stays until CleanUp.
 */
#include "game/battle/hud/status/ActorStatusUI.h"

#include "game/abilities/slots/ActorAbilityCooldownUIController.h"
#include "game/actors/ActorUtils.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/hud/status/UIActorStatusWidget.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/model/ArenaEntityManager.h"

namespace glimmets
{

REGISTER_TYPE(ActorStatusUIDataComponent, DataComponent);
REGISTER_TYPE(ActorStatusUIBehaviour, BehaviourBase);

void ActorStatusUIDataComponent::OnPostInitialize()
{
    // A boss that is not the player's gets only the counter, an ordinary enemy gets both, and a
    // player's hero gets only the widget.
    const bool isPlayers = ActorUtils::IsActorPlayerOwned(MyActor());
    if (!ActorUtils::IsBoss(MyActor()))
    {
        widgetInstance = UIActorStatusWidget::AttachNewInstanceToActor(MyActor(), true);
        // The player's appear when their turn starts, which a revived hero has missed.
        const auto battle = GameStateManager::ActiveArenaData();
        widgetInstance->GetObject().SetActive(!isPlayers || (battle && battle->turnData.CurrentlySelected()));
    }
    if (isPlayers)
        return;
    abilityCooldownUI = PrefabCacheManager::Instance()
                            .GetInstance(abilityCooldownUIPrefabPath, ArenaEntityManager::Instance().GetTransform())
                            ->GetComponent<ActorAbilityCooldownUIController>();
    abilityCooldownUI->Initialize(MyActor());
}

void ActorStatusUIDataComponent::SetActive(bool active)
{
    // Either handle may be empty: by the actor's kind, or after a death, when a new turn must not
    // touch the departing widget.
    if (widgetInstance)
        widgetInstance->GetObject().SetActive(active);
    if (abilityCooldownUI)
        abilityCooldownUI->GetObject().SetActive(active);
}

void ActorStatusUIDataComponent::CleanUp()
{
    // The handle is emptied before the widget is released, so a second CleanUp finds nothing to
    // return. After OnDeath it is empty already, and the widget is left to its outro.
    if (const auto widget = std::exchange(widgetInstance, {}))
        widget->Release();
    if (const auto counter = std::exchange(abilityCooldownUI, {}))
    {
        counter->Shutdown();
        counter->GetComponent<PrefabCacheInstance>()->ReturnToCache();
    }
}

void ActorStatusUIBehaviour::SubscribeToExecuteEvents()
{
    // An enemy's widget is not switched by turns or stages, so it listens for its death only.
    if (ActorUtils::IsActorPlayerOwned(MyActor()))
        SubscribeToBroadcast<ActorEvents::BeforeStageTransition, ActorEvents::StartPlayerTurn>();
    SubscribeToDirectEvent<ActorEvents::ActorDeath>();
}

void ActorStatusUIBehaviour::OnExecute(const ActorEvent& event)
{
    // Of the two events left, StartPlayerTurn shows the widget and BeforeStageTransition hides it.
    if (event.Is<ActorEvents::ActorDeath>())
        DataSet().OnDeath();
    else
        DataSet().SetActive(event.Is<ActorEvents::StartPlayerTurn>());
}

} // namespace glimmets
