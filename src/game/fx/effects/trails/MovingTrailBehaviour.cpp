/*
 * Gives an actor a pooled trail when it is launched and takes it back at the end of its turn, at
 * its death or at shutdown. MovingTrailBehaviour holds the pooled instance in prefabInstance and
 * steers the ActorTrail on it, which parents itself to the actor's model, takes the element's
 * colour and turns its particles with the model. TrailRendererJanitor stands apart from both and
 * clears a trail renderer whenever it is enabled.
 */
#include "game/fx/effects/trails/MovingTrailBehaviour.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/model/AppearanceDataComponent.h"

namespace glimmets
{

REGISTER_TYPE(ActorTrail, Component);
REGISTER_TYPE(MovingTrailBehaviour, BehaviourBase);
REGISTER_TYPE(TrailRendererJanitor, Component);

void ActorTrail::Describe(Type<ActorTrail>& type)
{
    type.Field("particleSys", &ActorTrail::particleSys);
    type.Field("colorWidgets", &ActorTrail::colorWidgets);
}

void ActorTrail::AttachTo(const Actor& actor)
{
    GetTransform().SetParent(actor.Data().Get<AppearanceDataComponent>().PrefabSceneObject()->GetTransform(),
                             Keep::Local);
    const auto element = actor.Data().TryGet<ElementDataComponent>();
    colorWidgets->ShowColorType(element ? element->GetElement() : "none");
    isAttached = true;
}

void ActorTrail::FixedUpdate()
{
    // The flag guards the parent, which is certain only between AttachTo and Detach. A yaw of 30
    // gives a start rotation of 120.
    if (isAttached)
        particleSys->startRotation = GetTransform().Parent()->EulerAngles().y + 90;
}

void MovingTrailBehaviour::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<ActorEvents::LaunchActor, ActorEvents::ActorTurnEnd, ActorEvents::ActorDeath>();
}

void MovingTrailBehaviour::OnExecute(const ActorEvent& event)
{
    // Runs for all three events, so a second launch returns the earlier trail before it takes a
    // new one.
    CleanUpTrail();
    if (!event.Is<ActorEvents::LaunchActor>())
        return;
    prefabInstance = PrefabCacheManager::Instance().GetInstance(trailPrefabPath);
    // Comes before AttachTo, whose Keep::Local carries the reset pose over to the new parent.
    ResetPrefabTransform();
    prefabInstance->GetComponent<ActorTrail>()->AttachTo(*MyActor());
}

void MovingTrailBehaviour::ResetPrefabTransform()
{
    TransformExtensions::SetIdentity(prefabInstance->GetTransform());
}

void MovingTrailBehaviour::CleanUpTrail()
{
    // The handle is emptied first, so a repeated call does nothing.
    if (const auto instance = std::exchange(prefabInstance, nullptr))
    {
        instance->GetComponent<ActorTrail>()->Detach();
        instance->ReturnToCache();
    }
}

void TrailRendererJanitor::Describe(Type<TrailRendererJanitor>& type)
{
    type.Field("trailRenderer", &TrailRendererJanitor::trailRenderer);
}

} // namespace glimmets
