// The state tables of heroes, villains, bosses and turrets. Actor files name them, and no code does.
#include "game/battle/results/PostBattleXPMenu.h"
#include "game/fx/animation/states/AbilityStates.h"
#include "game/fx/animation/states/HeldStates.h"
#include "game/fx/animation/states/HeroIdleStates.h"
#include "game/fx/animation/states/IdleSubstates.h"
#include "game/fx/animation/states/MoveStates.h"
#include "game/fx/animation/states/TeleportStates.h"
#include "game/fx/animation/states/VillainIdleStates.h"
#include "game/fx/animation/states/VolleyStates.h"
#include "game/fx/animation/states/WindUpStates.h"
#include "game/heroes/detail/upgrades/HeroUpgradeSequence.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

// Holds the table that all these kinds share and the rule for the first state. Subclasses vary it
// in two ways: they override a Build...State hook to swap one state, or they extend
// BuildAnimationStates, calling the base version first and then adding their own states.
// Classification() chooses between the hero, villain and boss variants.
class BaseGlimmetASM : public AnimationStateMachine
{
protected:
    using State = std::unique_ptr<AnimationStateBase>;
    using IdleState = std::unique_ptr<AnimationState_IdleBase>;

    // The checks run from the special case to the general one, and the first match wins. Each
    // Exists() stands before its Instance(), so the menu manager and the portal stage are asked
    // only when they are there.
    AnimStateID InitialAnimStateID() const override
    {
        // A boss that is set up while the post-battle XP menu is anywhere in the stack starts in
        // Victory and never passes through its spawn state.
        if (Classification() == MachineClassification::Boss && MenuManager::Exists() &&
            MenuManager::Instance().IsMenuTypeInStack<PostBattleXPMenu>())
            return AnimStateID::Victory;
        // Limited to heroes because AddHeroStates is the one place that adds
        // AnimationState_MachineSummonSpawn. Another classification would be started in a state
        // that its table lacks.
        if (Classification() == MachineClassification::Hero && PortalStage::Exists() &&
            PortalStage::Instance().IsPlayingSummonSequence)
            return AnimStateID::MachineSummonSpawn;
        // Heroes hand Spawn to the upgrade sequence, which has the last word on their first state.
        // Villains, bosses and all others take Spawn as it is.
        return Classification() == MachineClassification::Hero
                   ? HeroUpgradeSequence::GetInitialEvoableAnimState(AnimStateID::Spawn)
                   : AnimStateID::Spawn;
    }

    // Calls the virtual hooks while it fills the table, so a subclass that replaces only a hook
    // needs no table code of its own. No attack, wind-up or move state is added here; those come
    // from the templates below.
    void BuildAnimationStates() override
    {
        AddAnimationState(BuildSpawnState());
        AddIdleStates();
        AddAnimationState<AnimationState_Targeted>();
        AddAnimationState(BuildPrimaryTriggeredAbilityState());
        AddAnimationState(BuildSecondaryTriggeredAbilityState());
        AddAnimationState<AnimationState_RelocateOut>();
        AddAnimationState<AnimationState_RelocateIn>();
        AddAnimationState<AnimationState_Frozen>();
        AddAnimationState<AnimationState_Distress>();
        AddAnimationState<AnimationState_Victory>();
        // Death states are added only in these two branches. A villain, or any other
        // classification, gets none from this class.
        if (Classification() == MachineClassification::Boss)
            AddBossStates();
        else if (Classification() == MachineClassification::Hero)
            AddHeroStates();
    }

    // Called once by AddIdleStates. The result is also passed to the idle substates, so an
    // override changes the idle they work with too.
    virtual IdleState BuildIdleState() const
    {
        return IdleByClassification<AnimationState_Idle_Hero, AnimationState_Idle_Villain, AnimationState_Idle_Boss>();
    }
    virtual State BuildPrimaryTriggeredAbilityState() const
    {
        return std::make_unique<AnimationState_TriggeredAbility>(AnimStateID::PrimaryTriggeredAbility);
    }
    // Both default abilities are the same class and differ only in the id they are built with.
    virtual State BuildSecondaryTriggeredAbilityState() const
    {
        return std::make_unique<AnimationState_TriggeredAbility>(AnimStateID::SecondaryTriggeredAbility);
    }

    // Creates just the one variant that fits the classification. With the blaster types as
    // arguments, a villain gets AnimationState_Idle_Villain_Blaster. There is no fallback: a
    // fourth classification throws, so a kind used outside these three must override
    // BuildIdleState, as TurretASM does.
    template <class HeroIdle, class VillainIdle, class BossIdle>
    IdleState IdleByClassification() const
    {
        if (Classification() == MachineClassification::Hero)
            return std::make_unique<HeroIdle>();
        if (Classification() == MachineClassification::Villain)
            return std::make_unique<VillainIdle>();
        if (Classification() == MachineClassification::Boss)
            return std::make_unique<BossIdle>();
        throw InvalidOperationError(
            fmt::format("'{}' is neither a hero nor a villain, and cannot use {}", ActorTag(), GetType().Name()));
    }

private:
    // Unlike the idle, an unlisted classification is no error here and gets the plain spawn state,
    // which villains use as well.
    State BuildSpawnState() const
    {
        if (Classification() == MachineClassification::Boss)
            return std::make_unique<AnimationState_Spawn_Boss>();
        if (Classification() == MachineClassification::Hero)
            return std::make_unique<AnimationState_Spawn_Hero>();
        return std::make_unique<AnimationState_Spawn>();
    }

    void AddIdleStates()
    {
        IdleState built = BuildIdleState();
        // The reference must be taken before the move, since built is null afterwards. The object
        // itself stays at the same address when its unique_ptr changes hands.
        AnimationState_IdleBase& idle = *built;
        AddAnimationState(std::move(built));
        // These five are constructed with the idle state, so it has to exist before them.
        AddAnimationState<AnimationState_HeavilyInjured>(idle);
        AddAnimationState<AnimationState_Fidget>(idle);
        AddAnimationState<AnimationState_OnHurt>(idle);
        AddAnimationState<AnimationState_CelebrateDeath>(idle);
        AddAnimationState<AnimationState_MournDeath>(idle);
    }

    void AddBossStates()
    {
        AddAnimationState<AnimationState_Death_Boss>();
        AddAnimationState<AnimationState_DeadIdle>();
    }

    // CancelWindup, StageTransition, StarUp and EvoUp exist only in hero tables, so only a hero
    // may be sent to them.
    void AddHeroStates()
    {
        AddAnimationState<AnimationState_CancelWindup>();
        AddAnimationState<AnimationState_GlamourShot>();
        AddAnimationState<AnimationState_Hero_StageTransition>();
        AddAnimationState<AnimationState_StarUp>();
        AddAnimationState<AnimationState_EvoUp>();
        AddAnimationState<AnimationState_Death_Hero>();
        AddAnimationState<AnimationState_DeadIdle>();
        AddAnimationState<AnimationState_MachineSummonSpawn>();
    }
};

// A kind that is launched.
template <class WindUpState, class MoveState>
class MovingASM : public BaseGlimmetASM
{
protected:
    // The base table comes first, then the two launch states that the template arguments name.
    void BuildAnimationStates() override
    {
        BaseGlimmetASM::BuildAnimationStates();
        AddAnimationState<WindUpState>();
        AddAnimationState<MoveState>();
    }
};

// A moving kind that shoots when it has come to rest.
template <class Moving>
class BlasterASM : public Moving
{
private:
    void BuildAnimationStates() override
    {
        // Runs the whole chain below it. For RollingBlasterGlimmetASM the table is the shared
        // states, then AnimationState_WindUp_Roll, AnimationState_Move_Roll and finally
        // AnimationState_Attack_Blaster.
        Moving::BuildAnimationStates();
        // The base class depends on a template parameter, so the compiler needs both "this->" and
        // "template" to find the member and parse its argument list.
        this->template AddAnimationState<AnimationState_Attack_Blaster>();
    }
    // The return type is written out because the IdleState alias lives in a dependent base and is
    // not found by its bare name here.
    std::unique_ptr<AnimationState_IdleBase> BuildIdleState() const override
    {
        return this->template IdleByClassification<AnimationState_Idle_Blaster, AnimationState_Idle_Villain_Blaster,
                                                   AnimationState_Idle_Boss_Blaster>();
    }
};

// A kind that attacks from where it stands.
template <class Idle, class AttackState>
class TurretASM : public BaseGlimmetASM
{
private:
    // Adds an attack but neither a wind-up nor a move state, so a turret must not be launched.
    void BuildAnimationStates() override
    {
        BaseGlimmetASM::BuildAnimationStates();
        AddAnimationState<AttackState>();
    }
    // The same idle serves each classification, so this never reaches the throw in
    // IdleByClassification.
    IdleState BuildIdleState() const override { return std::make_unique<Idle>(); }
};

// clang-format off
class FloatingGlimmetASM : public MovingASM<AnimationState_WindUp_Blend, AnimationState_Move> {};
// Swaps both halves of the launch: the rolling wind-up goes with the rolling move.
class RollingGlimmetASM : public MovingASM<AnimationState_WindUp_Roll, AnimationState_Move_Roll> {};
class FloatingJumperGlimmetASM : public MovingASM<AnimationState_WindUp_Blend, AnimationState_Move_Jumper> {};
// Uses the blended wind-up and not the rolling one, so its table equals that of
// FloatingJumperGlimmetASM.
class RollingJumperGlimmetASM : public MovingASM<AnimationState_WindUp_Blend, AnimationState_Move_Jumper> {};
class FloatingBlasterGlimmetASM : public BlasterASM<FloatingGlimmetASM> {};
// Inherits the rolling launch states through RollingGlimmetASM and gains the blaster attack and
// the blaster idles.
class RollingBlasterGlimmetASM : public BlasterASM<RollingGlimmetASM> {};
class MortarASM : public TurretASM<AnimationState_Idle_Mortar, AnimationState_Attack_Blaster> {};
// Differs from MortarASM only in its idle state.
class SentinelASM : public TurretASM<AnimationState_Idle_Sentinel, AnimationState_Attack_Blaster> {};
// clang-format on

class TeslaASM : public TurretASM<AnimationState_Idle_Tesla, AnimationState_Attack>
{
    // Replaces the whole choice of the base class, so neither Victory nor Spawn is ever the first
    // state here, although the spawn state is still in the table.
    AnimStateID InitialAnimStateID() const override { return AnimStateID::Idle; }
};

class ZadezoziASM : public RollingGlimmetASM
{
    // Takes the place of the generic primary ability in the shared table. The secondary one stays
    // generic.
    State BuildPrimaryTriggeredAbilityState() const override
    {
        return std::make_unique<AnimationState_PrimaryTriggeredAbility_Zadezozi>();
    }
};

// Replaces both abilities, while launch and idle remain those of the rolling kind.
class VizaruASM : public RollingGlimmetASM
{
    State BuildPrimaryTriggeredAbilityState() const override
    {
        return std::make_unique<AnimationState_PrimaryTriggeredAbility_Vizaru>();
    }
    State BuildSecondaryTriggeredAbilityState() const override
    {
        return std::make_unique<AnimationState_SecondaryTriggeredAbility_Vizaru>();
    }
};

// Derives from the blaster, so it keeps the blaster attack and idles and changes only its primary
// ability.
class DaviriASM : public RollingBlasterGlimmetASM
{
    State BuildPrimaryTriggeredAbilityState() const override
    {
        return std::make_unique<AnimationState_PrimaryTriggeredAbility_Daviri>();
    }
};

class ZividASM : public RollingBlasterGlimmetASM
{
    State BuildPrimaryTriggeredAbilityState() const override
    {
        // This state takes its id from the caller, so the id passed must match the hook that
        // builds it.
        return std::make_unique<AnimationState_TriggeredAbility_Zivid>(AnimStateID::PrimaryTriggeredAbility);
    }
};

// Only concrete classes are registered. The templates MovingASM, BlasterASM and TurretASM have no
// entry, so a new kind needs both a class and a line here before an actor file can name it.
REGISTER_TYPE(BaseGlimmetASM, Component);
REGISTER_TYPE(FloatingGlimmetASM, Component);
REGISTER_TYPE(RollingGlimmetASM, Component);
REGISTER_TYPE(FloatingJumperGlimmetASM, Component);
REGISTER_TYPE(RollingJumperGlimmetASM, Component);
REGISTER_TYPE(FloatingBlasterGlimmetASM, Component);
REGISTER_TYPE(RollingBlasterGlimmetASM, Component);
REGISTER_TYPE(MortarASM, Component);
REGISTER_TYPE(SentinelASM, Component);
REGISTER_TYPE(TeslaASM, Component);
REGISTER_TYPE(ZadezoziASM, Component);
REGISTER_TYPE(VizaruASM, Component);
REGISTER_TYPE(DaviriASM, Component);
REGISTER_TYPE(ZividASM, Component);

} // namespace glimmets
