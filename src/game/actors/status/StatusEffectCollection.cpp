/*
 * Keeps an actor's effects in step across a map by class name, a map of durations, a list of
 * finished effects and a queue of new ones. New effects wait in the queue until Update, which
 * first updates the present ones, then removes the finished ones that are idle, then starts the
 * queued ones. An entry in the duration map is what marks an effect as live. EndStatusEffect drops
 * that entry at once, and the effect itself stays in the first map until it is removed.
 */
#include "game/actors/status/StatusEffectCollection.h"

namespace glimmets
{

void StatusEffectCollection::AddOrCompoundStatusEffect(const StatusEffect& statusEffect,
                                                       const Handle<Actor>& originator, BehaviourID behaviourOrigin,
                                                       int turnDuration)
{
    const StatusEffect present = TryGetStatusEffect(Require(statusEffect, "status effect").Kind());
    BeforeApplyStatusEffectPayload payload(originator, statusEffect, turnDuration, behaviourOrigin);
    // Fired before the decision, so a listener can block the effect through the payload. It fires
    // for repeats as well.
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::StatusEffectBeforeApply>(actor, payload);
    // Drops a copy that would change nothing. If an effect from the same originator began this
    // turn with 3 turns left, another of 3 turns is ignored, but one of 2 turns is queued and
    // replaces it.
    const bool isRepeat = present && IsLive(*present) && present->Originator() == originator &&
                          GetRemainingDuration(*present) == turnDuration && present->AppliedThisTurn();
    if (!payload.statusEffectBlocked && !isRepeat)
        pendingNewStatusEffects.push_back({statusEffect, originator, behaviourOrigin, turnDuration});
}

void StatusEffectCollection::Update()
{
    // Works on a copy of the list, because an update may add or remove effects.
    for (const StatusEffect& effect : GetAllStatusEffects())
    {
        effect->Update();
        // An update can lead to this collection's own shutdown, after which nothing more may run.
        if (shutdown)
            return;
    }
    // Copied, because RemoveStatusEffect erases from this same list.
    for (const StatusEffect& finished : std::vector(statusesToTerminate))
        if (!finished->IsBusy())
            RemoveStatusEffect(finished);
    // Last, so a queued effect can take the place of one of its kind that was removed just above.
    ApplyPendingEffects();
}

void StatusEffectCollection::ApplyPendingEffects()
{
    // The queue is emptied before the loop. Whatever is pushed meanwhile, such as a package put
    // back below, waits for the next update and cannot make this loop endless.
    for (const StatusEffectPackage& package : std::exchange(pendingNewStatusEffects, {}))
    {
        if (shutdown)
            return;
        // A finished effect holds its kind's place until it is removed.
        if (const StatusEffect present = TryGetStatusEffect(package.statusEffect->Kind()); present && !IsLive(*present))
            pendingNewStatusEffects.push_back(package);
        else
            ReplaceStatusEffect(package.statusEffect, package.originator, package.behaviourOrigin,
                                package.turnDuration);
    }
}

void StatusEffectCollection::ReplaceStatusEffect(const StatusEffect& newStatusEffect, const Handle<Actor>& originator,
                                                 BehaviourID behaviourOrigin, int turnDuration)
{
    // The old effect must go before the new one is stored, as both use the same key and the
    // removal erases by that key.
    if (const StatusEffect present = TryGetStatusEffect(newStatusEffect->Kind()))
        RemoveStatusEffect(present);
    statusEffects[newStatusEffect->KindName()] = newStatusEffect;
    // Stored before Initialize, so that an effect which ends itself in OnBegin is already found as
    // live.
    statusDurations[newStatusEffect.get()] = turnDuration;
    newStatusEffect->Initialize(actor, originator, behaviourOrigin, turnDuration);
    ActorEventManager::Instance().FireDirectEventAndBroadcast<ActorEvents::StatusEffectApplied>(
        actor, ApplyStatusEffectPayload(newStatusEffect->Kind(), actor, originator, turnDuration,
                                        newStatusEffect->Attributes(), newStatusEffect));
}

void StatusEffectCollection::AdvanceStatusEffects()
{
    for (const StatusEffect& effect : GetAllStatusEffects())
    {
        // An earlier effect's tick may have ended this one, so being live is checked anew for
        // each.
        if (!IsLive(*effect) || !effect->TakeTurn())
            continue;
        // Kept in a local, since Tick may end the effect and erase its entry. A duration of 1
        // reaches 0 and ends after this tick; a duration of 0 goes to -1 and on down, so it never
        // meets the test for 0.
        const int remaining = --statusDurations.at(effect.get());
        effect->Tick();
        if (remaining == 0)
            EndStatusEffect(*effect);
    }
}

void StatusEffectCollection::EndStatusEffect(const StatusEffectBase& statusEffect)
{
    // Erasing doubles as the check: a second call finds no entry and leaves, so Finish runs once.
    if (statusDurations.erase(&statusEffect) == 0)
        return;
    const StatusEffect ended = GetStatusEffect(statusEffect.Kind());
    statusesToTerminate.push_back(ended);
    ended->Finish();
}

// Taken by value, so the effect outlives the erasures below even if the caller passed a reference
// into one of these containers.
void StatusEffectCollection::RemoveStatusEffect(StatusEffect statusEffect)
{
    // Compares the object and not just the kind, so a stale pointer cannot remove the effect that
    // replaced it.
    if (TryGetStatusEffect(statusEffect->Kind()) != statusEffect)
        return;
    statusEffect->Shutdown();
    std::erase_if(pendingNewStatusEffects, [&](const auto& package) { return package.statusEffect == statusEffect; });
    std::erase(statusesToTerminate, statusEffect);
    statusDurations.erase(statusEffect.get());
    statusEffects.erase(statusEffect->KindName());
    // Sent after the erasures, so listeners that ask the collection no longer find this effect.
    ActorEventManager::Instance().FireDirectEventAndBroadcast<ActorEvents::StatusEffectRemoved>(
        actor, RemoveStatusEffectPayload(statusEffect));
    Retire(std::move(statusEffect));
}

void StatusEffectCollection::Shutdown()
{
    // The flag and the emptied containers come first, so an effect that calls End while it shuts
    // down finds nothing to end, and a running Update stops. Initialize clears the flag for the
    // next use.
    shutdown = true;
    statusDurations.clear();
    statusesToTerminate.clear();
    pendingNewStatusEffects.clear();
    for (const auto& [key, effect] : std::exchange(statusEffects, {}))
    {
        effect->Shutdown();
        Retire(effect);
    }
}

void StatusEffectCollection::OnActorEnable()
{
    for (const StatusEffect& effect : GetAllStatusEffects())
        effect->OnActorEnable();
}

void StatusEffectCollection::OnActorDisable()
{
    for (const StatusEffect& effect : GetAllStatusEffects())
        effect->OnActorDisable();
}

StatusEffect StatusEffectCollection::TryGetStatusEffect(std::type_index kind) const
{
    for (const auto& [key, effect] : statusEffects)
        if (effect->Kind() == kind)
            return effect;
    return nullptr;
}

StatusEffect StatusEffectCollection::GetStatusEffect(std::type_index kind) const
{
    // For callers that count on the effect being there; absence is an error here, where
    // TryGetStatusEffect returns null.
    if (StatusEffect effect = TryGetStatusEffect(kind))
        return effect;
    throw KeyNotFoundError(fmt::format("The actor '{}' has no such status effect", actor.Tag()));
}

std::vector<StatusEffect> StatusEffectCollection::GetAllStatusEffects() const
{
    std::vector<StatusEffect> all;
    for (const auto& [key, effect] : statusEffects)
        all.push_back(effect);
    return all;
}

std::vector<StatusEffect> StatusEffectCollection::GetStatusEffectsWithAttributes(EStatusEffectAttributes flags) const
{
    std::vector<StatusEffect> matching = GetAllStatusEffects();
    std::erase_if(matching, [flags](const StatusEffect& effect) { return !HasFlag(effect->Attributes(), flags); });
    return matching;
}

int StatusEffectCollection::GetRemainingDuration(const StatusEffectBase& statusEffect) const
{
    // Finished and absent effects have no entry, and at() would throw for them, so they report 0.
    return IsLive(statusEffect) ? statusDurations.at(&statusEffect) : 0;
}

} // namespace glimmets
