// Fully evolved heroes against sturdy foes, with luck taken out: effects that scale with accuracy always land, and no
// hit varies or is critical.
#pragma once

#include "game/actors/stats/StatType.h"
#include "support/AbilityTest.h"

namespace glimmets
{

class HeroKitTest : public AbilityTest
{
protected:
    // It has 1000 health, 100 attack and 100 effect power.
    Handle<Actor> Hero(const std::string& tag, Vector3 position = {});
    // Its own value of the stat, before the test set it. A share that raises or cuts a stat is a share of this.
    float BaseOf(const Handle<Actor>& actor, StatType stat) const;
    // It has no defence, and no element that counts.
    Handle<Actor> Foe(Vector3 position, const std::string& tag = "grunt");
    // A foe that keeps its own defence, so that a cut in it shows; otherwise a Foe.
    Handle<Actor> ArmouredFoe(Vector3 position);
    // Spawn the team between these two. Meanwhile it is a ladder fight, because leaders act in no bare battle.
    void AppointLeader(const std::string& tag);
    void AnnounceTeam();

    // Each lets the battle settle.
    void Afflict(const Handle<Actor>& target, const StatusEffect& effect, const Handle<Actor>& originator);
    // Answers the health that the target lost.
    float Strike(const Handle<Actor>& attacker, const Handle<Actor>& target, float amount,
                 Damage::Type type = Damage::Type::Physical);

    static float StatOf(const Handle<Actor>& actor, StatType stat);
    static void SetStat(const Handle<Actor>& actor, StatType stat, float value);
    static float ShieldOf(const Handle<Actor>& actor);
    // Its status effects with their full durations, such as "Frozen 1, Taunt 2".
    static std::string EffectsOn(const Handle<Actor>& actor);

public:
    // The description of the ability whose id ends with that, such as "LEADER" or "SECONDARY_PASSIVE".
    static std::string DescriptionOf(const Handle<Actor>& hero, std::string_view ability);
    // Whether that description shows this text, such as "for 2 turns".
    static testing::AssertionResult Says(const Handle<Actor>& hero, std::string_view ability, std::string_view text);

private:
    struct BaseStat
    {
        Handle<Actor> actor;
        StatType stat;
        float value;
    };
    std::vector<BaseStat> baseStats;
};

} // namespace glimmets
