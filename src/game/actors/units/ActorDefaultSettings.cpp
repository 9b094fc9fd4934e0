/*
 * Copies unit defaults from a keyed settings table into typed fields, and works out maximum power
 * and drag time from them. Both results are a base value chosen by unit type times a multiplier
 * chosen by role. The overloads that take an actor only read its type and role and pass them on,
 * so the string overloads also serve where there is no actor yet. ReadSettings has to run before
 * either result means anything.
 */
#include "game/actors/units/ActorDefaultSettings.h"

#include "game/actors/core/Actor.h"
#include "game/actors/units/GlimmetDataComponent.h"

namespace glimmets
{

REGISTER_DATABASE_ITEM(ActorDefaultSettings, "Data/Database/XML/ActorDefaultSettings.xml");

void ActorDefaultSettings::ReadSettings()
{
    maxPowerSettings.smackerMaxPower = GetByKey<float>("SmackerMaxPower");
    maxPowerSettings.blasterMaxPower = GetByKey<float>("BlasterMaxPower");
    maxPowerSettings.jumperMaxPower = GetByKey<float>("JumperMaxPower");
    maxPowerSettings.straferMaxPower = GetByKey<float>("StraferMaxPower");
    // The drag times cover three types; jumpers have no key of their own and use the smacker value
    // in GetDragTime.
    maxPowerSettings.smackerDragTime = GetByKey<float>("SmackerDragTime");
    maxPowerSettings.blasterDragTime = GetByKey<float>("BlasterDragTime");
    maxPowerSettings.straferDragTime = GetByKey<float>("StraferDragTime");
    maxPowerSettings.defenderMaxPowerMultiplier = GetByKey<float>("DefenderMaxPowerMultiplier");
    maxPowerSettings.defenderDragTimeMultiplier = GetByKey<float>("DefenderDragTimeMultiplier");
    maxPowerSettings.bruiserMaxPowerMultiplier = GetByKey<float>("BruiserMaxPowerMultiplier");
    maxPowerSettings.bruiserDragTimeMultiplier = GetByKey<float>("BruiserDragTimeMultiplier");
    jumperSettings.jumpDuration = GetByKey<float>("JumpDuration");
    jumperSettings.gravityMagnitude = GetByKey<float>("JumperGravityMagnitude");
    jumperSettings.heightScale = GetByKey<float>("JumperHeightScale");
    // The lower and upper ends of the cooldown come from separate keys, and nothing here puts them
    // in order.
    straferSettings.minShotCooldown = GetByKey<float>("StraferShotMinCooldown");
    straferSettings.maxShotCooldown = GetByKey<float>("StraferShotMaxCooldown");
    mortarProjectileSettings.gravity = GetByKey<float>("MortarProjectileGravity");
    mortarProjectileSettings.heightScale = GetByKey<float>("MortarProjectileHeightScale");
    maxShieldPercentOfHealth = GetByKey<float>("MaxShieldPercentOfHealth");
    heavilyInjuredPercentage = GetByKey<float>("HeavilyInjuredPercentage");
}

using Types = GlimmetDataComponent::Types;
using Roles = GlimmetDataComponent::Roles;

// Needs an actor that carries a GlimmetDataComponent, since type and role are read from it.
float ActorDefaultSettings::MaxPowerTuning::GetMaxPower(const Actor& actor) const
{
    const GlimmetAttributeSet& unit = actor.Data().Get<GlimmetDataComponent>().Xml();
    return GetMaxPower(unit.type, unit.role);
}

float ActorDefaultSettings::MaxPowerTuning::GetMaxPower(std::string_view type, std::string_view role) const
{
    // Only defenders and bruisers are scaled; with any other role the base value stands as it is.
    const float multiplier = role == Roles::Defender  ? defenderMaxPowerMultiplier
                             : role == Roles::Bruiser ? bruiserMaxPowerMultiplier
                                                      : 1;
    // With a blaster base of 10 and a defender multiplier of 1.5, a defending blaster gets 15. A
    // type that matches none of the three falls through to the smacker value, so a new type needs
    // a branch here to get a value of its own.
    return multiplier * (type == Types::Blaster   ? blasterMaxPower
                         : type == Types::Jumper  ? jumperMaxPower
                         : type == Types::Strafer ? straferMaxPower
                                                  : smackerMaxPower);
}

float ActorDefaultSettings::MaxPowerTuning::GetDragTime(const Actor& actor) const
{
    const GlimmetAttributeSet& unit = actor.Data().Get<GlimmetDataComponent>().Xml();
    return GetDragTime(unit.type, unit.role);
}

// Same scheme as GetMaxPower but with its own multipliers, so a role can change power and drag
// time by different amounts.
float ActorDefaultSettings::MaxPowerTuning::GetDragTime(std::string_view type, std::string_view role) const
{
    const float multiplier = role == Roles::Defender  ? defenderDragTimeMultiplier
                             : role == Roles::Bruiser ? bruiserDragTimeMultiplier
                                                      : 1;
    // With a smacker drag time of 2 and a bruiser multiplier of 0.5, both a bruiser smacker and a
    // bruiser jumper get 1.
    return multiplier * (type == Types::Blaster   ? blasterDragTime
                         : type == Types::Strafer ? straferDragTime
                                                  : smackerDragTime);
}

} // namespace glimmets
