/*
 * Lets the AI play a real battle for each villain kit and waits until the villain has landed a hit
 * and, if its kit has a triggered ability, has used it. The ability is noticed through a broadcast
 * event, the hit through the battle log.
 */
#include "game/abilities/bases/AbilityDataComponents.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "support/BattleTest.h"

namespace glimmets
{
namespace
{

struct Kit
{
    const char* villain;
    const char* tile;
    bool hasTriggeredAbility;
};

class VillainKitsTest : public BattleTest, public testing::WithParamInterface<Kit>
{
};

TEST_P(VillainKitsTest, TheAIUsesTheWholeKitInARealBattle)
{
    const Kit& kit = GetParam();
    Begin({.tile = kit.tile, .squad = {"gaia"}, .autoPlay = true});
    bool used = false;
    Tracked listener;
    ActorEventManager::Instance().SubscribeToBroadcast<ActorEvents::TriggeredAbilityInitiated>(
        {&listener, [&](const ActorEvent& event) {
             // Stays true once set, and ignores abilities that other actors use.
             used |= event.As<AbilityDataPayload>().abilityData->MyActor()->Tag() == kit.villain;
         }});
    const auto hasHit = [&] {
        return std::ranges::any_of(Log().Lines(), [&](const std::string& line) {
            // The space after the name makes it match as a whole word, so a longer name with the
            // same beginning does not count.
            return line.starts_with("hit") && line.find(fmt::format("by {} ", kit.villain)) != line.npos;
        });
    };

    PlayUntil(
        [&] {
            // Nobody dies, so that everyone gets their turn.
            for (const Handle<Actor>& unit : ActorUtils::GetAliveGlimmets())
                unit->Data().Get<HealthDataComponent>().ResetHealth();
            // For the turret the flag has to stay false: a single triggered ability would make
            // this condition impossible to meet from then on.
            return used == kit.hasTriggeredAbility && ActorUtils::AreAllActorsIdle() && hasHit();
        },
        400);
}

INSTANTIATE_TEST_SUITE_P(Kits, VillainKitsTest,
                         testing::Values(Kit{"turret", "Campaign.Map1.T8", false},
                                         Kit{"mortar", "Campaign.Map1.T9", true},
                                         Kit{"tesla", "Campaign.Map1.T11", true},
                                         Kit{"trapper", "Campaign.Map1.T12", true}),
                         [](const auto& info) { return info.param.villain; });

} // namespace
} // namespace glimmets
