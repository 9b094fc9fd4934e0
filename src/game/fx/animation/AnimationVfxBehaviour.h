// Plays the effects that an actor's clips call for.
#pragma once

#include "game/actors/core/BehaviourBase.h"
#include "game/fx/effects/VFXTags.h"

namespace glimmets
{

class PlayVFXAction;

class AnimationVfxBehaviour : public BehaviourBase
{
private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;

    PlayVFXAction& QueueEffect(bool attachToActor, bool scaled = false);
    VFXAbilitySlot GetAbilitySlot() const;
    // Sized to the reach of the selected ability.
    PlayVFXAction& QueueScaledEffect();
};

} // namespace glimmets
