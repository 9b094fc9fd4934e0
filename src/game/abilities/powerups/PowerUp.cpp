/*
 * Turns the first touch by a hero into a single effect. The trigger event leads to OnExecute,
 * which takes the amount from the data component, freezes it, passes it to the concrete kind's
 * Grant and then ends the pick-up. A flag blocks further touches until OnInitialize clears it.
 */
#include "game/abilities/powerups/PowerUp.h"

#include "engine/physics/Collider.h"
#include "game/abilities/actions/UtilityActions.h"
#include "game/abilities/powerups/PowerUpObject.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/actors/units/ProgressDataComponents.h"

namespace glimmets
{

REGISTER_TYPE(StandardPowerUpAttributeSet);
REGISTER_TYPE(StandardPowerUpDataComponent);

void StandardPowerUpAttributeSet::Map(const XmlFields& xml)
{
    xml.Child("Amount", amount);
    // Missing, it reads as 0 turns; it is always written.
    xml.Required("duration", duration);
}

StatPackage StandardPowerUpDataComponent::Amount() const
{
    // Stats and level are those of the power-up itself, not of the hero who collects it.
    const DataCollection& data = MyActor()->Data();
    return std::make_shared<LeveledAbilityStatPackage>(Xml().amount, data.Get<StatDataComponent>(),
                                                       data.Get<LevelDataComponent>().CurrentLevel());
}

void StandardPowerUpDataComponent::OnPostInitialize()
{
    const auto& appearance = MyActor()->Data().Get<AppearanceDataComponent>();
    // Inactive children are searched too, so the icon is set even while its object is switched
    // off.
    appearance.PrefabSceneObject()
        ->GetComponentInChildren<PowerUpObject>(Inactive::Include)
        ->SetIcon(appearance.Xml().prefabTexturePath);
}

void PowerUpBehaviourBase::OnExecute(const ActorEvent& event)
{
    const Handle<Actor> collector = event.As<ColliderPayload>().colliderData->GetComponent<Actor>();
    // The collector is empty when the collider's object carries no Actor.
    if (powerUpHasBeenConsumed || !collector || collector->Category() != ActorCategory::Hero)
        return;
    // Set before Grant, so another touch that arrives before the death takes effect is ignored.
    powerUpHasBeenConsumed = true;
    // Frozen, because the effect outlasts this actor and its level.
    Grant(collector, ValuePackage::Freeze(DataSet().Amount()));
    Actions().AddAction<FireEventAction>(ActorEventKind::Of<ActorEvents::ActorDeath>(), MyActor());
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::PowerUpConsumed>(collector,
                                                                                PowerUpPayload(collector, MyActor()));
}

} // namespace glimmets
