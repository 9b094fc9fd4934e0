#pragma once

#include "game/actors/core/BehaviourBase.h"
#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class ElementWallBehaviourDataComponent;

// These two carry nothing: they give the behaviour to the actors whose files list the set.
class ElementWallBehaviourAttributeSet : public AttributeSet<ElementWallBehaviourDataComponent>
{
};

class ElementWallBehaviourDataComponent : public XmlDataComponent<ElementWallBehaviourAttributeSet>
{
};

// Shows a smack in the wall's colour when a hero or villain of another element runs into it.
class ElementWallBehaviour : public DataAttachedBehaviourBase<ElementWallBehaviourDataComponent>
{
private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::basic; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void PlayWallCollideVFX(const Actor& collidedActor);
};

} // namespace glimmets
