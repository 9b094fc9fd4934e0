#include "game/fx/animation/AnimationVfxBehaviour.h"

#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/fx/effects/VFXActions.h"

namespace glimmets
{

using namespace ActorEvents;

REGISTER_TYPE(AnimationVfxBehaviour);

void AnimationVfxBehaviour::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<AnimationVFXGlobalEvent, AnimationVFXActorEvent, AnimationVFXAbilityEvent>();
}

void AnimationVfxBehaviour::OnExecute(const ActorEvent& event)
{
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

PlayVFXAction& AnimationVfxBehaviour::QueueScaledEffect()
{
    const AbilityAttributeSet& ability =
        MyActor()->Data().Get<SelectedAbilityDataComponent>().CurrentAbilityData()->AbilityXml();
    auto& action = Actions().AddAction<PlayScaledVFXAction>();
    action.scale = ability.UsageType() == EAbilityUsageType::Launch ? ability.LaunchData().range
                                                                    : ability.TargetingData().maxRange;
    return action;
}

VFXAbilitySlot AnimationVfxBehaviour::GetAbilitySlot() const
{
    const auto& selection = MyActor()->Data().Get<SelectedAbilityDataComponent>();
    if (selection.IsCurrentPrimaryTriggeredAbility())
        return VFXAbilitySlot::PrimaryTriggered;
    return selection.IsCurrentSecondaryTriggeredAbility() ? VFXAbilitySlot::SecondaryTriggered
                                                          : VFXAbilitySlot::Default;
}

} // namespace glimmets
