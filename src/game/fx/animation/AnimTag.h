// What a clip is for. States ask for a tag, and the actor's data says which clips answer to it.
#pragma once

#include "engine/core/Enum.h"

namespace glimmets
{

// Keys that connect clip data to the code that plays it: a group in XML carries one tag, and
// lookups by that tag return the group's clips. The phases of one action, such as intro, main part
// and outro, or looping and end, are separate tags, so each has its own group and can lack clips
// while the others have them. A tag listed here promises no clip; the actor's data decides that.
enum class AnimTag
{
    // The first enumerator has the value zero, so it is what a value-initialized tag holds, as in
    // a new AnimGroup before its XML is read.
    PrimaryGlamourShot,
    PrimaryTriggeredAbilityIntro,
    PrimaryTriggeredAbility,
    PrimaryTriggeredAbilityOutro,
    TA1RelocateOut,
    TA1RelocateIn,
    SecondaryGlamourShot,
    SecondaryTriggeredAbilityIntro,
    SecondaryTriggeredAbility,
    SecondaryTriggeredAbilityOutro,
    TA2RelocateOut,
    TA2RelocateIn,
    Angered,
    AttackIntro,
    Attack,
    AttackOutro,
    Ballmode,
    CancelWindup,
    Cheer,
    Death,
    Distress,
    EvoUpIntro,
    EvoUpLooping,
    EvoUpEnd,
    Fidget,
    Frozen,
    FrozenLooping,
    FrozenEnd,
    GetHit,
    Idle,
    JumpApex,
    JumpIdleUp,
    JumpIdleDown,
    JumpLand,
    Launch,
    MenuIdle,
    ProjectileHit,
    Spawn,
    StarUpIntro,
    StarUpLooping,
    StarUpEnd,
    Targeted,
    TargetedLooping,
    TeleportIn,
    TeleportOut,
    Victory,
    HeavilyInjured,
    CelebrateDeath,
    MournDeath,
    OnHurt,
    WindUp,
    MachineSummonSpawn,
    NONE
};
// Repeats the enumerators in their declared order. A new tag has to be entered here as well as in
// the enum.
ENUM_NAMES(AnimTag, PrimaryGlamourShot, PrimaryTriggeredAbilityIntro, PrimaryTriggeredAbility,
           PrimaryTriggeredAbilityOutro, TA1RelocateOut, TA1RelocateIn, SecondaryGlamourShot,
           SecondaryTriggeredAbilityIntro, SecondaryTriggeredAbility, SecondaryTriggeredAbilityOutro, TA2RelocateOut,
           TA2RelocateIn, Angered, AttackIntro, Attack, AttackOutro, Ballmode, CancelWindup, Cheer, Death, Distress,
           EvoUpIntro, EvoUpLooping, EvoUpEnd, Fidget, Frozen, FrozenLooping, FrozenEnd, GetHit, Idle, JumpApex,
           JumpIdleUp, JumpIdleDown, JumpLand, Launch, MenuIdle, ProjectileHit, Spawn, StarUpIntro, StarUpLooping,
           StarUpEnd, Targeted, TargetedLooping, TeleportIn, TeleportOut, Victory, HeavilyInjured, CelebrateDeath,
           MournDeath, OnHurt, WindUp, MachineSummonSpawn, NONE)

} // namespace glimmets
