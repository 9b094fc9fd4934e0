/*
 * Takes an actor out of play when its death event arrives. Die ends what still acts on it,
 * replaces its appearance with an effect and hands over to DeathDataComponent, which decides when
 * the actor is discarded. That handover also sets the state OnExecute checks, so it closes the
 * door on repeated deaths. BossDeathBehaviour replaces Die alone and reuses LeaveTheFight.
 */
#include "game/actors/combat/DeathBehaviour.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/physics/PhysicsDataComponent.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/fx/effects/VFXActions.h"
#include "game/fx/effects/VFXDataComponent.h"

namespace glimmets
{

REGISTER_TYPE(DeathBehaviour);
REGISTER_TYPE(BossDeathBehaviour);

void DeathBehaviour::OnExecute(const ActorEvent& /*event*/)
{
    // A further death event while the actor is waiting would otherwise play the puff again.
    if (!DataSet().WaitingToDiscard())
        Die();
}

void DeathBehaviour::Die()
{
    // The actor's data and transform are still needed by the steps up to the puff, so the request
    // to discard comes last.
    LeaveTheFight();
    HideAppearance();
    PlayDeathVFX();
    DataSet().DiscardActorWhenReady();
}

void DeathBehaviour::LeaveTheFight()
{
    if (StatusEffectCollection* effects = MyActor()->StatusEffects())
        effects->Shutdown();
    ToggleCollision(false);
    TurnOffMovement();
}

void DeathBehaviour::ToggleCollision(bool enable)
{
    if (const auto collider = MyActor()->GetComponent<Collider>())
        collider->SetEnabled(enable);
}

void DeathBehaviour::TurnOffMovement()
{
    // Clears the present velocity but leaves the body itself enabled.
    if (const auto body = MyActor()->GetComponent<Rigidbody>())
        body->SetVelocity({});
}

void DeathBehaviour::HideAppearance()
{
    if (const auto* appearance = MyActor()->Data().TryGet<AppearanceDataComponent>())
        appearance->PrefabSceneObject()->SetActive(false);
}

void DeathBehaviour::PlayDeathVFX()
{
    if (!MyActor()->Data().Contains<VFXDataComponent>())
        return;
    PlayVFXAction puff;
    puff.Initialize(MyActor());
    puff.SetTag(VFXTagActor::Death);
    puff.target = MyActor()->GetTransform();
    puff.adoptTargetScale = true;
    // The element is optional: without the component the puff plays with its element unset.
    if (const auto* elementData = MyActor()->Data().TryGet<ElementDataComponent>())
        puff.element = elementData->GetElement();
    puff.Execute();
}

void BossDeathBehaviour::Die()
{
    LeaveTheFight();
    DataSet().DiscardActorWhenReady();
}

} // namespace glimmets
