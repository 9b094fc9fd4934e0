// Bare combat actors made from a few lines of data, on two teams, with no battle round them: enough to check the
// combat rules' figures against numbers worked out by hand.
#pragma once

#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/battle/model/ArenaTeam.h"
#include "support/GameTest.h"

namespace glimmets
{

class CombatActorTest : public GameTest
{
protected:
    // An actor whose definition's data collection holds `collection`, at level 0, one star and evolution 2.
    Handle<Actor> MakeActor(const std::string& collection, ActorCategory category = ActorCategory::Hero,
                            bool enemy = false);

    // One hit, and the result that the target was told of.
    static std::shared_ptr<DamageResult> Hit(const Handle<Actor>& attacker, const Handle<Actor>& target, float amount,
                                             Damage::Type type = Damage::Type::Physical,
                                             Damage::Attributes attributes = {}, const CombatModifiers& modifiers = {});

    static float HealthOf(const Handle<Actor>& actor);
    static ShieldDataComponent& ShieldOf(const Handle<Actor>& actor);
    static StatDataComponent& StatsOf(const Handle<Actor>& actor);

    ArenaTeamData teams;
};

} // namespace glimmets
