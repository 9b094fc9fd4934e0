// The state tables of everything that is neither hero nor villain. Actor files name them, and no code does.
#include "game/fx/animation/states/IdleStates.h"
#include "game/fx/animation/states/MissileSpawnStates.h"

namespace glimmets
{

// Lists the states of a table as template arguments. Each is default-constructed, so a state that
// needs an argument has to be added in an override.
template <class... States>
class FixedTableASM : public AnimationStateMachine
{
protected:
    // The fold over the comma operator adds the states from left to right: for ProjectileASM the
    // spawn, the idle, then the hit.
    void BuildAnimationStates() override { (AddAnimationState<States>(), ...); }
};

// clang-format off
class PowerUpASM : public FixedTableASM<AnimationState_Spawn, AnimationState_Idle, AnimationState_Death,
                                        AnimationState_DeadIdle> {};
class ProjectileASM : public FixedTableASM<AnimationState_Spawn_Projectile, AnimationState_Idle_Projectile,
                                           AnimationState_ProjectileHit> {};
class TreasureChestASM : public FixedTableASM<AnimationState_Spawn, AnimationState_Idle_TreasureChest,
                                              AnimationState_GetHit> {};
// Uses the idle base class itself as its idle state.
class BlastASM : public FixedTableASM<AnimationState_Spawn_Blast, AnimationState_IdleBase> {};
// Has no idle state, only a spawn and a death.
class AnimationRelayASM : public FixedTableASM<AnimationState_Spawn_AnimationRelay,
                                               AnimationState_Death_AnimationRelay> {};
// clang-format on

class MetalCrateASM : public FixedTableASM<AnimationState_Spawn, AnimationState_Idle_DamageableObject>
{
    void BuildAnimationStates() override
    {
        // The short name means this class's own base, template arguments included. Leaving the
        // call out would lose the spawn and idle states.
        FixedTableASM::BuildAnimationStates();
        // Added here because the type list cannot carry the constructor argument.
        AddAnimationState<AnimationState_GetHit>(/*crossfadeToIdle=*/false);
    }
};

REGISTER_TYPE(PowerUpASM, Component);
REGISTER_TYPE(ProjectileASM, Component);
REGISTER_TYPE(TreasureChestASM, Component);
REGISTER_TYPE(BlastASM, Component);
REGISTER_TYPE(AnimationRelayASM, Component);
REGISTER_TYPE(MetalCrateASM, Component);

} // namespace glimmets
