#include "game/fx/animation/AnimationEventHandler.h"

#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/fx/cinematics/CinematicPlayer.h"
#include "game/fx/effects/VFXTags.h"

namespace glimmets
{

using namespace ActorEvents;

REGISTER_TYPE(AnimationEventHandler, Component);

void AnimationEventHandler::Describe(Type<AnimationEventHandler>& type)
{
    type.Method("Trigger", &AnimationEventHandler::Trigger);
    type.Method("TriggerGlobalVFX", &AnimationEventHandler::TriggerGlobalVFX);
    type.Method("TriggerActorVFX", &AnimationEventHandler::TriggerActorVFX);
    type.Method("TriggerActorVFXUnattached", &AnimationEventHandler::TriggerActorVFXUnattached);
    type.Method("TriggerAbilityVFX", &AnimationEventHandler::TriggerAbilityVFX);
    type.Method("TriggerAoeAbilityVFX", &AnimationEventHandler::TriggerAoeAbilityVFX);
    type.Method("TriggerCameraShake", &AnimationEventHandler::TriggerCameraShake);
    type.Method("TriggerCameraShakeByName", &AnimationEventHandler::TriggerCameraShakeByName);
}

template <class Kind>
void AnimationEventHandler::TriggerByEventType(PayloadRef payload)
{
    if (const Handle<Actor> actor = GetComponentInParent<Actor>())
        ActorEventManager::Instance().FireDirectEvent<Kind>(actor, payload);
}

void AnimationEventHandler::Trigger(TriggerType_Action triggerType)
{
    if (triggerType == TriggerType_Action::EndCinematic)
        CinematicPlayer::Instance().OnCinematicEndEvent();
    else
        TriggerByEventType<AnimationTriggerActionEvent>(AnimationEventGenericPayload(triggerType));
}

void AnimationEventHandler::TriggerGlobalVFX(VFXTagGlobal vfxTag)
{
    TriggerByEventType<AnimationVFXGlobalEvent>(AnimationEventVFXGlobalPayload(vfxTag));
}

void AnimationEventHandler::TriggerActorVFX(VFXTagActor vfxTag)
{
    TriggerByEventType<AnimationVFXActorEvent>(AnimationEventVFXActorPayload(vfxTag, true));
}

void AnimationEventHandler::TriggerActorVFXUnattached(VFXTagActor vfxTag)
{
    TriggerByEventType<AnimationVFXActorEvent>(AnimationEventVFXActorPayload(vfxTag, false));
}

void AnimationEventHandler::TriggerAbilityVFX(VFXTagAbility vfxTag)
{
    TriggerByEventType<AnimationVFXAbilityEvent>(AnimationEventVFXAbilityPayload(vfxTag, false, true));
}

void AnimationEventHandler::TriggerAoeAbilityVFX(VFXTagAbility vfxTag)
{
    TriggerByEventType<AnimationVFXAbilityEvent>(AnimationEventVFXAbilityPayload(vfxTag, true, true));
}

void AnimationEventHandler::TriggerCameraShake()
{
    ActorEventManager::Instance().FireBroadcastEvent<AnimationCameraShakeEvent>(AnimationPlayShakeEventPayload());
}

void AnimationEventHandler::TriggerCameraShakeByName(const std::string& shakeName)
{
    ActorEventManager::Instance().FireBroadcastEvent<AnimationCameraShakeEvent>(
        AnimationPlayShakeEventPayload(shakeName));
}

} // namespace glimmets
