/*
 * Caps an ability's health cost at what the payer can spare and queues that amount as non-lethal
 * damage.
 */
#include "game/abilities/shared/HealthCost.h"

#include "game/abilities/actions/ActionQueue.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/core/Actor.h"

namespace glimmets
{

void PayHealth(BehaviourBase& ability, float cost, Damage::Type type)
{
    const Handle<Actor>& payer = ability.MyActor();
    // With 10 health, a cost of 15 becomes 9. At 1 health the result is 0 and no hit is queued.
    const float affordable = std::min(cost, payer->Data().Get<HealthDataComponent>().CurrentHealth() - 1);
    if (affordable > 0)
        ActionQueue(ability).DealDamage({payer}, type, ValuePackage::Of(affordable)).damageAttributes =
            Damage::Attributes::NeverLethal;
}

} // namespace glimmets
