/*
 * Spawns a sphere actor for an owner and tells that owner which actors enter it.
 * AuraControllerReaction starts and ends the aura as turns change, using AuraActorConfiguration to
 * size it and to write the owner into AuraDataComponent. That field ties the parts together:
 * AuraBehaviour reports to it, and HasAura checks it before trusting a kept handle.
 */
#include "game/abilities/spawned/Aura.h"

#include "engine/physics/Collider.h"
#include "game/abilities/spawned/OwnerLink.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/core/Layer.h"
#include "game/actors/creation/ActorManager.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{

using namespace ActorEvents;

REGISTER_TYPE(AuraDataComponent);
REGISTER_TYPE(AuraBehaviour);

AuraActorConfiguration::AuraActorConfiguration(const Handle<Actor>& owner, float radius)
    : ActorConfiguration(owner->GetTransform().Position(), Quaternion::identity, owner->GetTransform()),
      owningActor(owner), radius(radius)
{
}

void AuraActorConfiguration::PostConfigureActor(Actor& actor) const
{
    ActorConfiguration::PostConfigureActor(actor);
    // The scale is the diameter: a radius of 3 gives a scale of 6.
    actor.GetTransform().SetLocalScale(Vector3::one * 2 * radius);
    actor.Data().Get<AuraDataComponent>().owningActor = owningActor;
}

void AuraDataComponent::OnLoad()
{
    MyActor()->GetComponent<SphereCollider>()->SetCenter(Vector3::zero);
}

void AuraBehaviour::OnExecute(const ActorEvent& event)
{
    const SceneObject& object = event.As<ColliderPayload>().colliderData->GetObject();
    // Colliders on other layers are dropped before their object is asked for an Actor.
    if (Layer::DoLayerMasksIntersect(LayerMask::OfLayer(object.Layer()), Layer::GlimmetMask()))
        ReportToOwner(DataSet().owningActor, object.GetComponent<Actor>(), MyActor());
}

AuraControllerReaction::AuraControllerReaction(std::string auraActorTag, float auraRadius, bool activeOnAllyTurn,
                                               bool activeOnEnemyTurn)
    : auraActorTag(std::move(auraActorTag)), auraRadius(auraRadius), activeOnAllyTurn(activeOnAllyTurn),
      activeOnEnemyTurn(activeOnEnemyTurn)
{
}

void AuraControllerReaction::SubscribeToExecuteEvents()
{
    // An actor may spawn in the middle of a turn, when the next turn event is still to come, so
    // the spawn itself also checks whether an aura is due.
    SubscribeToDirectEvent<ActorSpawned>();
    SubscribeToBroadcast<StartPlayerTurn, StartEnemyTurn>();
}

void AuraControllerReaction::OnExecute(const ActorEvent& event)
{
    if (event.Is<ActorSpawned>())
        StartIfDue();
    else if (IsActiveOn(event.Is<StartPlayerTurn>()))
        StartAura();
    else
        EndAura();
}

void AuraControllerReaction::OnUnblocked()
{
    // Blocks are also given up when the actor is discarded.
    if (ActorUtils::IsActorAlive(MyActor()))
        StartIfDue();
}

bool AuraControllerReaction::IsActiveOn(bool playerTurn) const
{
    // The flags are relative to the actor's side. For an enemy actor in the enemy turn, false
    // equals false, so activeOnAllyTurn decides.
    return playerTurn == ActorUtils::IsActorPlayerOwned(MyActor()) ? activeOnAllyTurn : activeOnEnemyTurn;
}

void AuraControllerReaction::StartIfDue()
{
    const ArenaTurnData& turn = GameStateManager::Arena().turnData;
    // Both sides are asked about explicitly, so that no aura starts when it is neither side's
    // turn.
    if ((turn.IsPlayerTurn() && IsActiveOn(true)) || (turn.IsEnemyTurn() && IsActiveOn(false)))
        StartAura();
}

// The end of a stage may have discarded it, and the pool may have given it to someone else.
bool AuraControllerReaction::HasAura() const
{
    return auraActor && auraActor->Data().Get<AuraDataComponent>().owningActor == MyActor();
}

void AuraControllerReaction::StartAura()
{
    // An aura active in both turns passes through here at each turn start and is kept, not spawned
    // again.
    if (!HasAura())
        auraActor = ActorManager::Instance().GetNewActor(auraActorTag, ActorCategory::Aura,
                                                         AuraActorConfiguration(MyActor(), auraRadius));
}

void AuraControllerReaction::EndAura()
{
    if (HasAura())
        ActorManager::Instance().DiscardActor(auraActor);
    // Cleared even if the aura was no longer ours: an actor that now serves another owner is let
    // go without being discarded.
    auraActor = {};
}

} // namespace glimmets
