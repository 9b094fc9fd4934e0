// The states that an actor's animation can be in.
#pragma once

#include "engine/core/Enum.h"

namespace glimmets
{

enum class AnimStateID
{
    Distress,
    Idle,
    Move,
    Spawn,
    WindUp,
    Victory,
    GlamourShot,
    PrimaryTriggeredAbility,
    SecondaryTriggeredAbility,
    RelocateOut,
    RelocateIn,
    Attack,
    StageTransition,
    Targeted,
    GetHit,
    Death,
    Frozen,
    ProjectileHit,
    DeadIdle,
    CancelWindup,
    StarUp,
    EvoUp,
    HeavilyInjured,
    Fidget,
    MournDeath,
    CelebrateDeath,
    OnHurt,
    MachineSummonSpawn,
    // Never a state: a state answers it to stay.
    NONE
};
ENUM_NAMES(AnimStateID, Distress, Idle, Move, Spawn, WindUp, Victory, GlamourShot, PrimaryTriggeredAbility,
           SecondaryTriggeredAbility, RelocateOut, RelocateIn, Attack, StageTransition, Targeted, GetHit, Death, Frozen,
           ProjectileHit, DeadIdle, CancelWindup, StarUp, EvoUp, HeavilyInjured, Fidget, MournDeath, CelebrateDeath,
           OnHurt, MachineSummonSpawn, NONE)

} // namespace glimmets
