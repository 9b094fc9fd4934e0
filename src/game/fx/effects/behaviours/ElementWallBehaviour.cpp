/*
 * Reacts to trigger contacts by queuing a one-shot effect on the creature that touched the wall.
 * OnExecute filters by event, category and element, and PlayWallCollideVFX fills in the action.
 */
#include "game/fx/effects/behaviours/ElementWallBehaviour.h"

#include "engine/physics/Collider.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/events/ActorEvents.h"
#include "game/fx/effects/VFXActions.h"

namespace glimmets
{

REGISTER_TYPE(ElementWallBehaviourAttributeSet);
REGISTER_TYPE(ElementWallBehaviourDataComponent);
REGISTER_TYPE(ElementWallBehaviour);

void ElementWallBehaviour::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<ActorEvents::TriggerEnter>();
}

void ElementWallBehaviour::OnExecute(const ActorEvent& event)
{
    if (!event.Is<ActorEvents::TriggerEnter>())
        return;
    const auto other = event.As<ColliderPayload>().colliderData->GetComponent<Actor>();
    // Colliders without an actor are ignored. The category is checked first, so elements are only
    // asked of heroes and villains.
    if (!other || (other->Category() != ActorCategory::Hero && other->Category() != ActorCategory::Villain))
        return;
    if (other->Data().Get<ElementDataComponent>().GetElement() !=
        MyActor()->Data().Get<ElementDataComponent>().GetElement())
        PlayWallCollideVFX(*other);
}

void ElementWallBehaviour::PlayWallCollideVFX(const Actor& collidedActor)
{
    const Transform& wall = MyActor()->GetTransform();
    const Transform& creature = collidedActor.GetTransform();
    auto& action = Actions().AddAction<PlayVFXAction>();
    action.SetTag(VFXTagActor::Smack);
    action.target = collidedActor.GetTransform();
    // The signed distance from the wall along its forward axis is laid along the creature's own.
    // With the wall at the origin facing (0, 0, 1) and a creature at (0, 0, 3) facing (0, 0, -1),
    // the product is 3 and the offset (0, 0, -3), which puts the effect on the wall.
    action.positionOffset = creature.Forward() * Vector3::Dot(creature.Position() - wall.Position(), wall.Forward());
    action.element = MyActor()->Data().Get<ElementDataComponent>().GetElement();
}

} // namespace glimmets
