// Plays the effects that an actor's clips call for. A triggered ability's clips show that ability's effects to their
// end, even once the selection has gone back to the default ability.
#pragma once

#include "game/actors/core/BehaviourBase.h"
#include "game/fx/effects/VFXTags.h"

namespace glimmets
{

class IAbilityDataComponent;
class PlayVFXAction;

class AnimationVfxBehaviour : public BehaviourBase
{
private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void OnShutdown() override { initiatedAbility = {}; }

    PlayVFXAction& QueueEffect(bool attachToActor, bool scaled = false);
    // The ability set going, until the state that plays its clip is left; otherwise the selected one.
    Handle<IAbilityDataComponent> PlayingAbility() const;
    VFXAbilitySlot GetAbilitySlot() const;
    // Sized to the reach of the playing ability.
    PlayVFXAction& QueueScaledEffect();

    Handle<IAbilityDataComponent> initiatedAbility;
};

} // namespace glimmets
