// Shooting: turn, intro, one fire clip for each shot, outro. The ability fires on the clip's cue; these states only
// follow its target and its count of shots.
#pragma once

#include "game/fx/animation/AnimationStateBase.h"

namespace glimmets
{

class BlasterReactionData;

class AnimationState_FireProjectileBase : public AnimationStateBase
{
public:
    // Degrees a second.
    static constexpr float rotateAimSpeed = 720;

protected:
    AnimationState_FireProjectileBase(AnimStateID id, AnimTag introTag, AnimTag fireTag, AnimTag outroTag)
        : AnimationStateBase(id), introTag(introTag), fireTag(fireTag), outroTag(outroTag)
    {
    }

private:
    enum class AttackState
    {
        AimIntro,
        AttackIntro,
        AttackAiming,
        AttackFire,
        AttackOutro
    };

    void OnEnter() override;
    AnimStateID OnUpdate() override;
    bool HasTarget() const;
    bool TurnToTarget();
    void Begin(AttackState next, AnimTag clip);

    AnimTag introTag;
    AnimTag fireTag;
    AnimTag outroTag;
    AttackState currentAttackState = AttackState::AimIntro;
    const BlasterReactionData* blasterData = nullptr;
};

struct AnimationState_Attack_Blaster : AnimationState_FireProjectileBase
{
    AnimationState_Attack_Blaster()
        : AnimationState_FireProjectileBase(AnimStateID::Attack, AnimTag::AttackIntro, AnimTag::Attack,
                                            AnimTag::AttackOutro)
    {
    }
};

struct AnimationState_PrimaryTriggeredAbility_Daviri : AnimationState_FireProjectileBase
{
    AnimationState_PrimaryTriggeredAbility_Daviri()
        : AnimationState_FireProjectileBase(AnimStateID::PrimaryTriggeredAbility, AnimTag::PrimaryTriggeredAbilityIntro,
                                            AnimTag::PrimaryTriggeredAbility, AnimTag::PrimaryTriggeredAbilityOutro)
    {
    }
};

// No machine uses it: that barrage has all its cues in one clip.
using AnimationState_PrimaryTriggeredAbility_Salvo = AnimationState_PrimaryTriggeredAbility_Daviri;

struct AnimationState_SecondaryTriggeredAbility_Vizaru : AnimationState_FireProjectileBase
{
    AnimationState_SecondaryTriggeredAbility_Vizaru()
        : AnimationState_FireProjectileBase(AnimStateID::SecondaryTriggeredAbility,
                                            AnimTag::SecondaryTriggeredAbilityIntro, AnimTag::SecondaryTriggeredAbility,
                                            AnimTag::SecondaryTriggeredAbilityOutro)
    {
    }
};

} // namespace glimmets
