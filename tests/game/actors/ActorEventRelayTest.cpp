/*
 * Checks that the relay turns an actor broadcast into a named engine notification, and does so
 * only between Subscribe and Unsubscribe or its own destruction.
 */
#include "game/abilities/bases/AbilityDataComponents.h"
#include "game/actors/events/ActorEventRelayManager.h"
#include "support/ActorTest.h"

namespace glimmets
{
namespace
{

using ActorEventRelay = ActorTest;

TEST_F(ActorEventRelay, PassesAReadyAbilityOnOnceWhileSubscribed)
{
    const auto hero = SpawnHero("viking");
    ITriggeredAbilityDataComponent* ability = nullptr;
    // Takes the first triggered ability among the hero's components, since the payload needs a
    // real one to refer to.
    for (DataComponent* component : hero->Data().All())
        if (auto* triggered = dynamic_cast<ITriggeredAbilityDataComponent*>(component); triggered && !ability)
            ability = triggered;
    ASSERT_TRUE(ability);

    // Notification names reach listeners in lower case.
    std::vector<std::string> heard;
    EventManager::RegisterToEvent(
        ActorEventRelayManager::TriggeredAbilityAvailableEvent,
        [&](const std::string& event, const EventArgs* args) { heard.push_back(event + " " + args->ToString()); });
    const auto announce = [&] {
        ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::TriggeredAbilityAvailable>(
            AbilityDataPayload(*ability));
    };
    {
        // Four announcements are made and two must arrive: the one after each Subscribe. The
        // second Subscribe must not double the delivery, and the last announcement comes after the
        // relay is destroyed.
        ActorEventRelayManager relay;
        relay.Subscribe();
        announce();
        relay.Unsubscribe();
        announce();
        relay.Subscribe();
        announce();
    }
    announce();
    EXPECT_EQ(heard,
              std::vector<std::string>(2, "actortriggeredabilityavailable viking_VikingPrimaryTriggeredAbility"));
}

} // namespace
} // namespace glimmets
