// The status effects that hurt or heal at every turn's end, and those that spoil healing.
#pragma once

#include "game/actors/combat/Damage.h"
#include "game/actors/stats/StatPackage.h"
#include "game/actors/status/StatusEffectBase.h"

namespace glimmets
{

class DOTStatusEffectBase : public StatusEffectBase
{
public:
    explicit DOTStatusEffectBase(const StatPackage& damageAbilityStat, bool damagePercentOfMaxHealth = false);
    std::vector<float> GetDescriptionArgs() const override { return {damageAbilityStat->GetValue()}; }

protected:
    StatPackage damageAbilityStat;

private:
    bool TickOnInitialTurn() const override { return true; }
    void OnTick() override;

    bool damagePercentOfMaxHealth;
};

class PoisonedStatusEffect : public DOTStatusEffectBase
{
public:
    using DOTStatusEffectBase::DOTStatusEffectBase;
};

// May spread to the allies that its owner touches.
class ScorchedStatusEffect : public DOTStatusEffectBase
{
public:
    using DOTStatusEffectBase::DOTStatusEffectBase;
    std::vector<float> GetDescriptionArgs() const override;

private:
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::CollisionEnter>(); }
    void OnExecute(const ActorEvent& event) override;
};

// The amount is a share of the owner's health.
class HealOTStatusEffect : public StatusEffectBase
{
public:
    explicit HealOTStatusEffect(const StatPackage& healStatPayload);
    std::vector<float> GetDescriptionArgs() const override { return {healStat->GetValue()}; }

private:
    bool TickOnInitialTurn() const override { return true; }
    void OnTick() override;

    StatPackage healStat;
};

// Cuts the healing that its owner receives.
class CurseStatusEffect : public StatusEffectBase
{
public:
    explicit CurseStatusEffect(const StatPackage& healingReductionStat);
    std::vector<float> GetDescriptionArgs() const override { return {reduction}; }

private:
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;

    float reduction;
};

// Turns a share of the healing that its owner receives into damage.
class PandemicStatusEffect : public StatusEffectBase
{
public:
    explicit PandemicStatusEffect(float percent);
    std::vector<float> GetDescriptionArgs() const override { return {percent}; }

private:
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;

    float percent;
};

} // namespace glimmets
