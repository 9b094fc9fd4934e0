// Gives every hero and villain its floating widget, and every enemy its cooldown counter.
#pragma once

#include "game/actors/core/BehaviourBase.h"
#include "game/actors/core/DataComponent.h"

namespace glimmets
{

class ActorAbilityCooldownUIController;
class UIActorStatusWidget;

class ActorStatusUIDataComponent : public DataComponent
{
public:
    static constexpr auto abilityCooldownUIPrefabPath = "UI/Arena_Misc/p_ui_TurnCounter.prefab";

    void SetActive(bool active);
    // From now on the widget is on its own: it goes back to its pool after its outro.
    void OnDeath() { widgetInstance = {}; }
    void CleanUp();

protected:
    void OnPostInitialize() override;

private:
    Handle<UIActorStatusWidget> widgetInstance;
    Handle<ActorAbilityCooldownUIController> abilityCooldownUI;
};

// The player's widgets are hidden until the first turn of each stage.
class ActorStatusUIBehaviour : public DataAttachedBehaviourBase<ActorStatusUIDataComponent>
{
protected:
    EBehaviourAttributes AssignAttributes() const override { return {}; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void OnShutdown() override { DataSet().CleanUp(); }
};

} // namespace glimmets
