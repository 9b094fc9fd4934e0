// A jumper leaps, and hurts every enemy near where it lands.
#include "game/abilities/bases/AbilityBehaviour.h"
#include "game/abilities/classes/JumperReaction.h"
#include "game/actors/ActorUtils.h"

namespace glimmets
{

class JumperDefaultAttributeSet : public DefaultAbilityAttributeSet
{
    std::optional<ShotCalculatorType> ShotCalculator() const override { return ShotCalculatorType::JumperDirect; }
};

class JumperDefaultDataComponent : public DefaultAbilityDataComponent<JumperDefaultAttributeSet>
{
};

class JumperDefaultAbility : public DefaultAbilityBehaviourBase<JumperDefaultDataComponent>
{
    // The launch range also serves as the landing radius. OnExecute queries enemies with the same
    // value, so damage, chipping, pick-ups and the size of the effect all cover one area.
    void BuildReactions() override { AddReaction<JumperReaction>(Xml().LaunchData().range); }
    // JumperReaction fires this event when the flight ends, so the damage waits for the landing
    // and not for the launch.
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::JumperLanded>(); }

    void OnExecute(const ActorEvent&) override
    {
        const ActorList enemies = ActorUtils::GetEnemiesWithinRangeUsingPhysics(MyActor(), Xml().LaunchData().range);
        // A landing with no enemy in range queues no damage.
        if (!enemies.empty())
            DealMainDamage(enemies);
    }
};

REGISTER_ABILITY(JumperDefault);

} // namespace glimmets
