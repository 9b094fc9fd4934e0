/*
 * Binds a placed actor to the one that placed it and ends it on time. The configuration hands
 * owner and duration to the data component, which also notes the owner's element. On
 * initialization the behaviour subscribes to the owner's turn end and death; either can lead to
 * Expire, which fires ActorDeath at the construct itself. Shutdown undoes both subscriptions.
 */
#include "game/abilities/spawned/Construct.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/DeathDataComponent.h"
#include "game/actors/combat/ElementDataComponent.h"

namespace glimmets
{

using namespace ActorEvents;

REGISTER_TYPE(ConstructDataComponent);
REGISTER_TYPE(ConstructBehaviour);

ConstructActorConfiguration::ConstructActorConfiguration(Handle<Actor> owner, Vector3 position, int turnDuration)
    : ActorConfiguration(position, Quaternion::identity), owner(std::move(owner)), turnDuration(turnDuration)
{
}

void ConstructActorConfiguration::ConfigureActor(Actor& actor) const
{
    ActorConfiguration::ConfigureActor(actor);
    actor.Data().Get<ConstructDataComponent>().Assign(owner, turnDuration);
}

void ConstructDataComponent::Assign(const Handle<Actor>& placingActor, int turnDuration)
{
    owner = placingActor;
    ownerElement = owner->Data().Get<ElementDataComponent>().GetElement();
    remainingTurns = turnDuration;
}

void ConstructDataComponent::OnShutdown()
{
    owner = {};
    ownerElement.clear();
}

void ConstructBehaviour::OnInitialize()
{
    createdThisTurn = true;
    // Kept as the behaviour's own copy: the data component clears its owner on shutdown, and
    // unsubscribing there must still name the same actor.
    owner = DataSet().Owner();
    auto& bus = ActorEventManager::Instance();
    bus.SubscribeToDirectEvent<ActorTurnEnd>(owner, {this, &ConstructBehaviour::OnOwnerTurnEnd});
    bus.SubscribeToDirectEvent<ActorDeath>(owner, {this, &ConstructBehaviour::Expire});
}

void ConstructBehaviour::OnShutdown()
{
    auto& bus = ActorEventManager::Instance();
    bus.UnsubscribeFromDirectEvent<ActorTurnEnd>(owner, {this, &ConstructBehaviour::OnOwnerTurnEnd});
    bus.UnsubscribeFromDirectEvent<ActorDeath>(owner, {this, &ConstructBehaviour::Expire});
}

void ConstructBehaviour::OnOwnerTurnEnd()
{
    // With a duration of 2, the end of the placing turn just clears the flag, the next end leaves
    // 1, and the one after reaches 0 and expires it. The test is for exactly 0, so the duration
    // must start at 1 or more.
    if (std::exchange(createdThisTurn, false))
        return;
    DataSet().DecrementRemainingTurns();
    if (DataSet().RemainingTurns() == 0)
        Expire();
}

void ConstructBehaviour::Expire()
{
    ActorEventManager::Instance().FireDirectEvent<ActorDeath>(MyActor());
}

ActorList GetConstructsOf(const Handle<Actor>& owner, std::string_view actorTag)
{
    ActorList constructs = ActorUtils::GetAliveActorsByCategory(ActorCategory::Construct);
    std::erase_if(constructs, [&](const Handle<Actor>& construct) {
        // One with health counts as alive until the turn's end takes it away, though it has already died.
        const auto* death = construct->Data().TryGet<DeathDataComponent>();
        return construct->Tag() != actorTag || construct->Data().Get<ConstructDataComponent>().Owner() != owner ||
               (death && death->WaitingToDiscard());
    });
    return constructs;
}

} // namespace glimmets
