// What earns a mission's stars, and what they are worth in a guild event.
#pragma once

#include "game/actors/combat/ElementDatabaseItem.h"

namespace glimmets
{

/// The statistics that a battle keeps.
enum class TrackableIndex
{
    // Values follow from position, from 0 here to 28 for ShieldBreaks. Battle data records carry
    // enumerations as numbers, so inserting or moving an entry would change what existing numbers
    // mean; a new one belongs at the end.
    WonBattle,
    AliveAtGameOver,
    UsedAbilityToWin,
    SingleHits,
    DoubleHits,
    TripleHits,
    Kills,
    Multikills,
    UsedAbilities,
    Bounces,
    BounceKills,
    DamageDealt,
    ElementalBonuses,
    HealingGiven,
    UsedPowerUps,
    BrokenObstacles,
    GivenBuffs,
    GivenDebuffs,
    Freezes,
    Poisons,
    Scorches,
    Stuns,
    Taunts,
    Curses,
    Deathmarks,
    StolenBuffs,
    ReflectedDebuffs,
    RemovedDebuffs,
    ShieldBreaks
};
// Repeats the enumerators by hand, so a change to the enum must be made here as well.
ENUM_NAMES(TrackableIndex, WonBattle, AliveAtGameOver, UsedAbilityToWin, SingleHits, DoubleHits, TripleHits, Kills,
           Multikills, UsedAbilities, Bounces, BounceKills, DamageDealt, ElementalBonuses, HealingGiven, UsedPowerUps,
           BrokenObstacles, GivenBuffs, GivenDebuffs, Freezes, Poisons, Scorches, Stuns, Taunts, Curses, Deathmarks,
           StolenBuffs, ReflectedDebuffs, RemovedDebuffs, ShieldBreaks)

enum class GlimmetTypeConstraints
{
    // One bit for each type, so that a constraint can admit several: Smacker with Blaster is 1 + 8
    // = 9. All is the sum of the bits, 15, and must grow with a new type.
    Smacker = 1,
    Jumper = 2,
    Strafer = 4,
    Blaster = 8,
    All = 15
};
ENUM_NAMES(GlimmetTypeConstraints, Smacker, Jumper, Strafer, Blaster, All)
ENUM_FLAGS(GlimmetTypeConstraints)

enum class GlimmetRoleConstraints
{
    // Bits again: Attacker with Support is 1 + 16 = 17, and All is 63, the six bits together.
    Attacker = 1,
    Booster = 2,
    Defender = 4,
    Bruiser = 8,
    Support = 16,
    Disruptor = 32,
    All = 63
};
ENUM_NAMES(GlimmetRoleConstraints, Attacker, Booster, Defender, Bruiser, Support, Disruptor, All)
ENUM_FLAGS(GlimmetRoleConstraints)

enum class EScoringMode
{
    HighScore,
    Cumulative
};

enum class EScoringScope
{
    Player,
    Guild
};

/// Met when the heroes that match the constraints score at least that much.
struct ScoringRequirementDTO
{
    static void Describe(Type<ScoringRequirementDTO>& type);

    TrackableIndex index = TrackableIndex::WonBattle;
    int requiredScore = 0;
    // The constraints start at All, so a default requirement narrows nothing.
    ElementConstraints elementConstraint = ElementConstraints::All;
    GlimmetTypeConstraints typeConstraint = GlimmetTypeConstraints::All;
    GlimmetRoleConstraints roleConstraint = GlimmetRoleConstraints::All;
};

struct StarObjectivesDTO
{
    // The vector below is not bound to this length, so code that walks it should go by its size.
    static constexpr int MaxStarCount = 3;

    static void Describe(Type<StarObjectivesDTO>& type);

    /// One for each star.
    std::vector<ScoringRequirementDTO> requirements;
};

struct PointValueDTO
{
    static void Describe(Type<PointValueDTO>& type);

    int firstStarPoints = 0;
    /// Once the tile is won.
    int repeatStarPoints = 0;
};

struct StarPointsDTO
{
    static constexpr int MaxStarCount = 3;

    static void Describe(Type<StarPointsDTO>& type);

    EScoringMode mode = EScoringMode::HighScore;
    EScoringScope scope = EScoringScope::Player;
    /// One for each star.
    std::vector<PointValueDTO> pointValues;
};

} // namespace glimmets
