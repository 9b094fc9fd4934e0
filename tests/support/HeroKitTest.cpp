/*
 * Makes heroes and foes whose stats are round numbers with the chance taken out, so that an
 * ability's effect can be checked against sums done by hand. The stats they came with are noted
 * before being overwritten, and BaseOf gives them back. Strike and Afflict let the battle settle
 * before they return, so a test reads the finished outcome.
 */
#include "support/HeroKitTest.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/stats/StatDataComponent.h"

#include <fmt/ranges.h>

namespace glimmets
{

using enum StatType;

Handle<Actor> HeroKitTest::Hero(const std::string& tag, Vector3 position)
{
    const Handle<Actor> hero = SpawnHero(tag, position, 5);
    // With critical hits, variance and resistance at zero, the same blow gives the same figure
    // each time.
    for (const StatType stat : {StatCritChance, StatDamageVariance, StatHealingVariance, StatResistance})
        SetStat(hero, stat, 0);
    // Must come before the stats are overwritten below, or BaseOf would return the round numbers.
    for (const StatType stat : {StatPhysicalDamage, StatEffectPower, StatHP, StatDefense})
        baseStats.push_back({hero, stat, StatOf(hero, stat)});
    SetStat(hero, StatEffectAccuracy, 1);
    SetStat(hero, StatPhysicalDamage, 100);
    SetStat(hero, StatEffectPower, 100);
    SetStat(hero, StatHP, 1000);
    // Current health is reset once the stat has changed, so the hero starts on the new figure.
    hero->Data().Get<HealthDataComponent>().ResetHealth();
    return hero;
}

float HeroKitTest::BaseOf(const Handle<Actor>& actor, StatType stat) const
{
    for (const BaseStat& base : baseStats)
        if (base.actor == actor && base.stat == stat)
            return base.value;
    // Only noted stats can be asked for: a hero's HP is, a foe's is not, and asking for it throws.
    throw std::invalid_argument(fmt::format("{} was not made with its {} set", actor->Tag(), EnumName(stat)));
}

Handle<Actor> HeroKitTest::Foe(Vector3 position, const std::string& tag)
{
    const Handle<Actor> foe = SpawnVillain(tag, position);
    // Without an element, the figures do not hang on which villain was chosen.
    foe->Data().Get<ElementDataComponent>().SetElement("none", false);
    for (const StatType stat : {StatPhysicalDamage, StatDefense, StatResistance, StatEffectPower})
        baseStats.push_back({foe, stat, StatOf(foe, stat)});
    for (const StatType stat : {StatCritChance, StatDamageVariance, StatResistance, StatDefense, StatEffectDefense})
        SetStat(foe, stat, 0);
    SetStat(foe, StatHP, 5000);
    foe->Data().Get<HealthDataComponent>().ResetHealth();
    return foe;
}

Handle<Actor> HeroKitTest::ArmouredFoe(Vector3 position)
{
    const Handle<Actor> foe = Foe(position, "turret");
    // Foe has just set defence to zero, so the noted value is put back.
    SetStat(foe, StatDefense, BaseOf(foe, StatDefense));
    // A target with no armour would let a test of defence pass while proving nothing.
    if (StatOf(foe, StatDefense) <= 0)
        throw std::logic_error("the armoured foe has no defence of its own");
    return foe;
}

void HeroKitTest::AppointLeader(const std::string& tag)
{
    // The PvP data stays in place until AnnounceTeam clears it, so appoint the leader first and
    // announce the team afterwards.
    Battle().pvpData = std::make_shared<ArenaPvpData>();
    teams.PlayerTeam()->AssignLeader(tag);
}

void HeroKitTest::AnnounceTeam()
{
    // Marked before the broadcast, so whoever hears it finds the team already announced.
    teams.PlayerTeam()->MarkAnnounced();
    Bus().FireBroadcastEvent<ActorEvents::TeamCreated>(TeamPayload(teams.PlayerTeam()));
    Battle().pvpData = nullptr;
}

void HeroKitTest::Afflict(const Handle<Actor>& target, const StatusEffect& effect, const Handle<Actor>& originator)
{
    target->StatusEffects()->AddOrCompoundStatusEffect(effect, originator, {}, 9);
    Settle();
}

// Measures the loss of health, not the damage dealt: a hero going from 1000 to 900 gives 100, and
// whatever a shield takes is not in it.
float HeroKitTest::Strike(const Handle<Actor>& attacker, const Handle<Actor>& target, float amount, Damage::Type type)
{
    const float before = HealthOf(target);
    ApplyDamageAction(attacker, ValuePackage::Of(amount), type, {}, {target}).Execute();
    Settle();
    return before - HealthOf(target);
}

float HeroKitTest::StatOf(const Handle<Actor>& actor, StatType stat)
{
    return actor->Data().Get<StatDataComponent>().GetStatValue(stat);
}

void HeroKitTest::SetStat(const Handle<Actor>& actor, StatType stat, float value)
{
    // Adds the difference as a modifier instead of writing the stat: from 140 to 100 it adds -40,
    // and a later call for 250 adds 150 on top. The modifiers pile up, so each must start from the
    // current value.
    actor->Data().Get<StatDataComponent>().AddModifier(
        std::make_shared<ModStatAdditive>(stat, value - StatOf(actor, stat)));
}

float HeroKitTest::ShieldOf(const Handle<Actor>& actor)
{
    return actor->Data().Get<ShieldDataComponent>().ShieldHealth();
}

std::string HeroKitTest::EffectsOn(const Handle<Actor>& actor)
{
    std::vector<std::string> effects;
    for (const StatusEffect& effect : actor->StatusEffects()->GetAllStatusEffects())
    {
        const std::string kind = effect->KindName();
        // Cuts the ending off the kind, so a "StunStatusEffect" made for 2 turns reads "Stun 2"; a
        // name without that ending stays whole. The duration is the original one, not what is
        // left.
        effects.push_back(fmt::format("{} {}", kind.substr(0, kind.rfind("StatusEffect")), effect->OriginalDuration()));
    }
    return fmt::format("{}", fmt::join(effects, ", "));
}

std::string HeroKitTest::DescriptionOf(const Handle<Actor>& hero, std::string_view ability)
{
    // The underscore keeps a short name from matching the tail of a longer word: "strike" does not
    // find an id ending in "_superstrike". Abilities that have no levels are skipped.
    for (const auto& each : hero->Data().Get<AbilityInventoryDataComponent>().AbilityDataList())
        if (const auto leveled = each.As<ILeveledAbilityDataComponent>();
            leveled && leveled->AbilityXml().id.ends_with(fmt::format("_{}", ability)))
            return leveled->GetAbilityDescription();
    // The failure is recorded but the test goes on with an empty description.
    ADD_FAILURE() << hero->Tag() << " has no " << ability;
    return {};
}

testing::AssertionResult HeroKitTest::Says(const Handle<Actor>& hero, std::string_view ability, std::string_view text)
{
    const std::string description = DescriptionOf(hero, ability);
    if (description.find(text) != std::string::npos)
        return testing::AssertionSuccess();
    // The failure carries the whole description, so the wording that was found can be read
    // straight from the test's output.
    return testing::AssertionFailure() << hero->Tag() << " " << ability << " reads \"" << description << "\"";
}

} // namespace glimmets
