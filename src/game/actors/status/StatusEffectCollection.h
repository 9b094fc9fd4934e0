// The status effects on a hero or villain, at most one of each kind. A new one begins at the next update and replaces
// an old one of its kind; nothing stacks. Durations count down at the end of the owner's own turns.
#pragma once

#include "game/actors/status/StatusEffectBase.h"

namespace glimmets
{

class StatusEffectCollection
{
public:
    explicit StatusEffectCollection(Actor& owner) : actor(owner) {}

    void Initialize() { shutdown = false; }
    void Update();
    void OnActorEnable();
    void OnActorDisable();
    // Ends every effect at once, and announces nothing.
    void Shutdown();

    // A duration of 0 or less never runs out.
    void AddOrCompoundStatusEffect(const StatusEffect& statusEffect, const Handle<Actor>& originator,
                                   BehaviourID behaviourOrigin, int turnDuration);
    void ReplaceStatusEffect(const StatusEffect& newStatusEffect, const Handle<Actor>& originator,
                             BehaviourID behaviourOrigin, int turnDuration);
    void AdvanceStatusEffects();
    // It finishes now, and is removed once its actions are done.
    void EndStatusEffect(const StatusEffectBase& statusEffect);
    void RemoveStatusEffect(StatusEffect statusEffect);

    // An effect that has finished counts until it is removed.
    bool HasStatusEffect(std::type_index kind) const { return TryGetStatusEffect(kind) != nullptr; }
    StatusEffect TryGetStatusEffect(std::type_index kind) const;
    StatusEffect GetStatusEffect(std::type_index kind) const;
    template <class Kind>
    bool HasStatusEffect() const
    {
        return HasStatusEffect(typeid(Kind));
    }
    template <class Kind>
    std::shared_ptr<Kind> GetStatusEffect() const
    {
        return std::static_pointer_cast<Kind>(GetStatusEffect(typeid(Kind)));
    }
    // In the order of their class names.
    std::vector<StatusEffect> GetAllStatusEffects() const;
    std::vector<StatusEffect> GetStatusEffectsWithAttributes(EStatusEffectAttributes flags) const;
    bool ActorHasStatusEffectWithAttributes(EStatusEffectAttributes flags) const
    {
        return !GetStatusEffectsWithAttributes(flags).empty();
    }
    int GetRemainingDuration(const StatusEffectBase& statusEffect) const;

private:
    struct StatusEffectPackage
    {
        StatusEffect statusEffect;
        Handle<Actor> originator;
        BehaviourID behaviourOrigin;
        int turnDuration;
    };

    void ApplyPendingEffects();
    // Present and not finished.
    bool IsLive(const StatusEffectBase& statusEffect) const { return statusDurations.contains(&statusEffect); }

    Actor& actor;
    std::map<std::string, StatusEffect> statusEffects;
    std::map<const StatusEffectBase*, int> statusDurations;
    std::vector<StatusEffect> statusesToTerminate;
    std::vector<StatusEffectPackage> pendingNewStatusEffects;
    bool shutdown = false;
};

} // namespace glimmets
