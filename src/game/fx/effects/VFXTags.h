// The names under which data lists effects: an actor's own, those of one of its abilities, and those of no actor.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

// Default sets use these tags too, which lets an actor's collection fall back on them.
enum class VFXTagActor
{
    Death,
    Explode,
    JumperLanded,
    MuzzleFlash,
    ProjectileHit,
    Smack,
    TeleportIn,
    TeleportOut,
    TA1RelocateOut,
    TA1RelocateIn,
    TA2RelocateOut,
    TA2RelocateIn
};
// A group's tag in XML must match one of these names exactly, so "smack" fails to load where
// "Smack" is meant. Renaming a value means changing the data as well.
ENUM_NAMES(VFXTagActor, Death, Explode, JumperLanded, MuzzleFlash, ProjectileHit, Smack, TeleportIn, TeleportOut,
           TA1RelocateOut, TA1RelocateIn, TA2RelocateOut, TA2RelocateIn)

enum class VFXTagAbility
{
    Attack,
    AttackImpact,
    Cast,
    CastTarget,
    GlamourShot
};
// Looked up within one slot: Attack under Default and Attack under PrimaryTriggered are separate
// groups.
ENUM_NAMES(VFXTagAbility, Attack, AttackImpact, Cast, CastTarget, GlamourShot)

enum class VFXTagGlobal
{
    ComboSmall,
    ComboMedium,
    ComboLarge,
    ComboExtraLarge,
    Frozen,
    FrozenSmack,
    Healed,
    HijackBuffOriginator,
    HijackBuffTarget,
    LaunchSmall,
    LaunchMedium,
    LaunchLarge,
    Poisoned,
    Purify,
    ReflectDamage,
    SmackWall,
    SoftCurrencyDrop,
    SystemShock,
    Lifesteal
};
// There is no fallback for these. A value that the data does not define gives a null group, and an
// action that executes it throws.
ENUM_NAMES(VFXTagGlobal, ComboSmall, ComboMedium, ComboLarge, ComboExtraLarge, Frozen, FrozenSmack, Healed,
           HijackBuffOriginator, HijackBuffTarget, LaunchSmall, LaunchMedium, LaunchLarge, Poisoned, Purify,
           ReflectDamage, SmackWall, SoftCurrencyDrop, SystemShock, Lifesteal)

enum class VFXAbilitySlot
{
    // A collection starts with this value, but its XML must still name the slot.
    Default,
    PrimaryTriggered,
    SecondaryTriggered
};
ENUM_NAMES(VFXAbilitySlot, Default, PrimaryTriggered, SecondaryTriggered)

} // namespace glimmets
