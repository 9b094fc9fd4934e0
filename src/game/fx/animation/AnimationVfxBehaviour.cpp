#include "game/fx/animation/AnimationVfxBehaviour.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/fx/animation/AnimStateID.h"
#include "game/fx/effects/VFXActions.h"

namespace glimmets
{

using namespace ActorEvents;

REGISTER_TYPE(AnimationVfxBehaviour);

void AnimationVfxBehaviour::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<AnimationVFXGlobalEvent, AnimationVFXActorEvent, AnimationVFXAbilityEvent,
                           TriggeredAbilityInitiated, AnimationExitStateEvent>();
}

void AnimationVfxBehaviour::OnExecute(const ActorEvent& event)
{
    if (event.Is<TriggeredAbilityInitiated>())
    {
        if (const auto* initiated = event.TryAs<AbilityDataPayload>())
            initiatedAbility = initiated->abilityData;
        return;
    }
    if (event.Is<AnimationExitStateEvent>())
    {
        const AnimStateID left = event.As<AnimationExitStateEventPayload>().animStateID;
        if (left == AnimStateID::PrimaryTriggeredAbility || left == AnimStateID::SecondaryTriggeredAbility)
            initiatedAbility = {};
        return;
    }
    if (const auto* global = event.TryAs<AnimationEventVFXGlobalPayload>())
        QueueEffect(true).SetTag(global->vfxTag);
    else if (const auto* own = event.TryAs<AnimationEventVFXActorPayload>())
        QueueEffect(own->attachToActor).SetTag(own->vfxTag);
    else if (const auto* ability = event.TryAs<AnimationEventVFXAbilityPayload>())
        QueueEffect(ability->attachToActor, ability->scaleUsingAoeRadius).SetTag(ability->vfxTag, GetAbilitySlot());
}

PlayVFXAction& AnimationVfxBehaviour::QueueEffect(bool attachToActor, bool scaled)
{
    PlayVFXAction& action = scaled ? QueueScaledEffect() : Actions().AddAction<PlayVFXAction>();
    action.target = &MyActor()->GetTransform();
    action.setTargetAsParent = attachToActor;
    action.vfxRotation = MyActor()->GetTransform().Rotation();
    if (const auto* elementData = MyActor()->Data().TryGet<ElementDataComponent>())
        action.element = elementData->GetElement();
    return action;
}

Handle<IAbilityDataComponent> AnimationVfxBehaviour::PlayingAbility() const
{
    // The selection may be back on the default ability before the clip has shown its effects, as it goes back
    // when the hero is picked again or its turn ends.
    if (initiatedAbility)
        return initiatedAbility;
    return MyActor()->Data().Get<SelectedAbilityDataComponent>().CurrentAbilityData();
}

PlayVFXAction& AnimationVfxBehaviour::QueueScaledEffect()
{
    const AbilityAttributeSet& ability = Require(PlayingAbility(), "playing ability").AbilityXml();
    auto& action = Actions().AddAction<PlayScaledVFXAction>();
    action.scale = ability.UsageType() == EAbilityUsageType::Launch ? ability.LaunchData().range
                                                                    : ability.TargetingData().maxRange;
    return action;
}

VFXAbilitySlot AnimationVfxBehaviour::GetAbilitySlot() const
{
    const Handle<IAbilityDataComponent> playing = PlayingAbility();
    const auto& inventory = MyActor()->Data().Get<AbilityInventoryDataComponent>();
    if (playing && playing == inventory.GetAbilityDataForSlot(AbilitySlot::PrimaryTriggered))
        return VFXAbilitySlot::PrimaryTriggered;
    return playing && playing == inventory.GetAbilityDataForSlot(AbilitySlot::SecondaryTriggered)
               ? VFXAbilitySlot::SecondaryTriggered
               : VFXAbilitySlot::Default;
}

} // namespace glimmets
