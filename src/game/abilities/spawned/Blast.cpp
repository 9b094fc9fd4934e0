/*
 * Spawns a short-lived sphere that passes contacts on to its owner. The configuration writes owner
 * and validator into the blast's data, which must happen before initialization: the data component
 * then takes a hold on the owner and copies the owner's element. The behaviour starts its expiry
 * on the spawn event, and until the discard it filters trigger contacts through the validator.
 * Shutdown releases the hold.
 */
#include "game/abilities/spawned/Blast.h"

#include "engine/physics/Collider.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/creation/DiscardActorAction.h"
#include "game/aiming/targets/TargetValidators.h"

namespace glimmets
{

REGISTER_TYPE(BlastAttributeSet);
REGISTER_TYPE(BlastDataComponent);
REGISTER_TYPE(BlastBehaviour);

BlastActorConfiguration::BlastActorConfiguration(const Handle<Actor>& owner, const ITargetValidator& validator)
    : ActorConfiguration(owner->GetTransform().Position(), Quaternion::identity, owner->GetTransform()),
      owningActor(owner), targetValidator(validator)
{
}

void BlastActorConfiguration::ConfigureActor(Actor& actor) const
{
    ActorConfiguration::ConfigureActor(actor);
    auto& blast = actor.Data().Get<BlastDataComponent>();
    blast.owningActor = owningActor;
    // A bare address is kept, so the validator has to outlive the blast.
    blast.targetValidator = &targetValidator;
}

void BlastAttributeSet::Map(const XmlFields& xml)
{
    xml.Required("blastDuration", blastDuration);
    xml.Required("maxRadius", maxRadius);
    xml.Required("initialRadius", initialRadius);
}

void BlastDataComponent::OnPostInitialize()
{
    MyActor()->Data().Get<ElementDataComponent>().SetElement(
        owningActor->Data().Get<ElementDataComponent>().GetElement(), true);
}

void BlastDataComponent::OnShutdown()
{
    ownerHold.Release(*this);
    owningActor = {};
}

void BlastBehaviour::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<ActorEvents::ActorSpawned, ActorEvents::TriggerEnter>();
}

void BlastBehaviour::OnExecute(const ActorEvent& event)
{
    // The spawn event has to return here, because the cast below expects a collider payload.
    if (event.Is<ActorEvents::ActorSpawned>())
        return SetExpiration(DataSet().Xml().blastDuration);
    SceneObject& object = event.As<ColliderPayload>().colliderData->GetObject();
    if (DataSet().targetValidator->IsTargetValid(DataSet().owningActor, object))
        ReportToOwner(DataSet().owningActor, object.GetComponent<Actor>(), MyActor());
}

void BlastBehaviour::SetExpiration(float seconds)
{
    Actions().DelayBeforeActionExecute(Actions().AddAction<DiscardActorAction>(MyActor()), seconds);
}

} // namespace glimmets
