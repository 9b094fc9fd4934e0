// Effects that happen at once if a status-effect roll lands and there is something to act on. Then both actors are
// told, and a word floats over the target.
//     Queue().Add<PurifyAction>(ally, accuracy);
#pragma once

#include "game/actors/core/ActionList.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/stats/StatPackage.h"

namespace glimmets
{

class OnHitEffectActionBase : public ActionBase
{
public:
    OnHitEffectActionBase(Handle<Actor> target, StatPackage accuracy)
        : target(std::move(target)), accuracyStat(std::move(accuracy))
    {
    }
    void Execute() override;

protected:
    virtual std::string_view FlyawayTextKey() const { return {}; }
    virtual OnHitEffect EffectType() const = 0;
    virtual bool TryOnHitEffect() = 0;

    void PlayVfx(VFXTagGlobal tag, const Handle<Actor>& on) const;
    // Answers whether the target had any.
    bool EndEffects(EStatusEffectAttributes kind, VFXTagGlobal vfxTag) const;

    Handle<Actor> target;

private:
    StatPackage accuracyStat;
};

// Ends the target's debuffs.
class PurifyAction : public OnHitEffectActionBase
{
public:
    using OnHitEffectActionBase::OnHitEffectActionBase;

private:
    OnHitEffect EffectType() const override { return OnHitEffect::Purify; }
    bool TryOnHitEffect() override;
};

// Ends the target's buffs.
class SystemShockAction : public OnHitEffectActionBase
{
public:
    using OnHitEffectActionBase::OnHitEffectActionBase;

private:
    std::string_view FlyawayTextKey() const override { return "SYSTEM_SHOCK"; }
    OnHitEffect EffectType() const override { return OnHitEffect::SystemShock; }
    bool TryOnHitEffect() override;
};

class ShieldBreakAction : public OnHitEffectActionBase
{
public:
    using OnHitEffectActionBase::OnHitEffectActionBase;

private:
    std::string_view FlyawayTextKey() const override { return "SHIELD_BREAK"; }
    OnHitEffect EffectType() const override { return OnHitEffect::ShieldBreak; }
    bool TryOnHitEffect() override;
};

// Never takes effect: the damage of a backstab comes from BackstabReaction.
class BackstabAction : public OnHitEffectActionBase
{
public:
    using OnHitEffectActionBase::OnHitEffectActionBase;

private:
    std::string_view FlyawayTextKey() const override { return "BACKSTAB"; }
    OnHitEffect EffectType() const override { return OnHitEffect::Backstab; }
    bool TryOnHitEffect() override { return false; }
};

// Steals one of an enemy's buffs, which starts afresh on the thief.
class HijackBuffAction : public OnHitEffectActionBase
{
public:
    using OnHitEffectActionBase::OnHitEffectActionBase;

private:
    OnHitEffect EffectType() const override { return OnHitEffect::HijackBuff; }
    bool TryOnHitEffect() override;
};

class CooldownDelayAction : public OnHitEffectActionBase
{
public:
    CooldownDelayAction(Handle<Actor> target, StatPackage accuracy, int turns)
        : OnHitEffectActionBase(std::move(target), std::move(accuracy)), cooldownDelayTurns(turns)
    {
    }

private:
    std::string_view FlyawayTextKey() const override { return "COOLDOWN_DELAY"; }
    OnHitEffect EffectType() const override { return OnHitEffect::CooldownDelay; }
    bool TryOnHitEffect() override;

    int cooldownDelayTurns;
};

} // namespace glimmets
