// Real actors in a walled field, with a battle's data round them but no flow: the test gives out the turns.
#pragma once

#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "support/ActorTest.h"

namespace glimmets
{

class AbilityTest : public ActorTest
{
protected:
    AbilityTest();

    // Lets everyone arrive, and starts a round.
    void BeginRound();
    void Select(const Handle<Actor>& actor);
    // A whole ordinary turn: towards the point, or onto it for a jumper.
    void Launch(const Handle<Actor>& actor, Vector3 towards, float power);
    void UseAbility(const Handle<Actor>& actor, ActorList targets = {}, std::optional<Vector3> place = {},
                    AbilitySlot slot = AbilitySlot::PrimaryTriggered);
    // Until nothing moves and nothing is queued.
    void Settle();

    static ArenaData& Battle() { return GameStateManager::Arena(); }
    static ActorEventManager& Bus() { return ActorEventManager::Instance(); }
    static float Lost(const Handle<Actor>& actor);
    static ITriggeredAbilityDataComponent& Triggered(const Handle<Actor>& actor);
    template <class Effect>
    static bool Has(const Handle<Actor>& actor)
    {
        return actor->StatusEffects()->HasStatusEffect<Effect>();
    }
};

} // namespace glimmets
