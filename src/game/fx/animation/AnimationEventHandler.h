// Sits beside a model's Animation and turns the events of its clips into events of the actor that wears the model.
// A model that nobody wears tells nobody.
#pragma once

#include "game/actors/events/ActorEventPayloads.h"

namespace glimmets
{

class AnimationEventHandler : public Component
{
public:
    using TriggerType_Action = glimmets::TriggerType_Action;

    static void Describe(Type<AnimationEventHandler>& type);

    void Trigger(TriggerType_Action triggerType);
    void TriggerGlobalVFX(VFXTagGlobal vfxTag);
    void TriggerActorVFX(VFXTagActor vfxTag);
    void TriggerActorVFXUnattached(VFXTagActor vfxTag);
    void TriggerAbilityVFX(VFXTagAbility vfxTag);
    void TriggerAoeAbilityVFX(VFXTagAbility vfxTag);
    void TriggerCameraShake();
    void TriggerCameraShakeByName(const std::string& shakeName);

private:
    template <class Kind>
    void TriggerByEventType(PayloadRef payload);
};

} // namespace glimmets
