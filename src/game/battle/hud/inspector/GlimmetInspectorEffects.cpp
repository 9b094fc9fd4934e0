/*
 * Keeps a row of pooled entries in step with an actor's status effects. The collection first adds
 * an entry for each effect the actor already has, then adds and removes entries as the actor's
 * events arrive. An entry shares ownership of its effect from Initialize to Release and reads
 * icon, duration and tooltip texts from it. The list of entries is what connects a removal event
 * to the entry on screen.
 */
#include "game/battle/hud/inspector/GlimmetInspectorEffects.h"

#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

REGISTER_TYPE(GlimmetInspectorEffect, GlimmetInspectorTooltipProvider);
REGISTER_TYPE(GlimmetInspectorStatusEffect, GlimmetInspectorEffect);
REGISTER_TYPE(GlimmetInspectorEffectCollection, Component);

// The effect is stored before the two hooks run, because subclasses reach it through Effect() in
// both.
void GlimmetInspectorEffect::Initialize(std::shared_ptr<IDisplayableActorEffect> shown, DisplayTooltipDelegate callback)
{
    effect = std::move(shown);
    displayTooltipCallback = std::move(callback);
    OnInitialize();
    Redraw();
}

// The reference is dropped before the entry goes back, so a cached entry does not keep a finished
// effect alive.
void GlimmetInspectorEffect::Release()
{
    effect = nullptr;
    GetComponent<PrefabCacheInstance>()->ReturnToCache();
}

void GlimmetInspectorStatusEffect::Describe(Type<GlimmetInspectorStatusEffect>& type)
{
    type.Field("effectIcon", &GlimmetInspectorStatusEffect::effectIcon);
    type.Field("durationMeter", &GlimmetInspectorStatusEffect::durationMeter);
}

void GlimmetInspectorStatusEffect::OnInitialize()
{
    // The base class holds any displayable effect, but a duration needs a StatusEffectBase. The
    // cast to a reference throws std::bad_cast for another kind.
    const auto& statusEffect = dynamic_cast<const StatusEffectBase&>(*Effect());
    durationMeter->AssignSegmentCount(statusEffect.OriginalDuration());
    // The remaining time is asked of the actor's collection, not of the effect. An original
    // duration of 3 with 1 remaining gives three segments and a fill of 1.
    durationMeter->SetFill(statusEffect.MyActor()->StatusEffects()->GetRemainingDuration(statusEffect), true);
}

void GlimmetInspectorEffectCollection::Describe(Type<GlimmetInspectorEffectCollection>& type)
{
    type.Field("grid", &GlimmetInspectorEffectCollection::grid);
    type.Field("effectPrefab", &GlimmetInspectorEffectCollection::effectPrefab);
}

// Entries are only added here, so an earlier actor's must have been released by Shutdown. The
// callback is stored first because DisplayEffect hands it to every entry, including those that
// later events create.
void GlimmetInspectorEffectCollection::Initialize(const Handle<Actor>& actor, DisplayTooltipDelegate callback)
{
    using Self = GlimmetInspectorEffectCollection;
    displayTooltipCallback = std::move(callback);
    for (const StatusEffect& effect : actor->StatusEffects()->GetAllStatusEffects())
        DisplayEffect(effect);
    subscriptions.Direct<ActorEvents::StatusEffectApplied>(actor, {this, &Self::OnStatusEffectApplied});
    subscriptions.Direct<ActorEvents::StatusEffectRemoved>(actor, {this, &Self::OnStatusEffectRemoved});
}

// Subscriptions end first, so no event can add or remove entries during the release. The exchange
// leaves the member empty before the first entry is returned to the cache.
void GlimmetInspectorEffectCollection::Shutdown()
{
    subscriptions.Clear();
    for (const auto& entry : std::exchange(effectDisplayInstances, {}))
        entry->Release();
}

void GlimmetInspectorEffectCollection::DisplayEffect(std::shared_ptr<IDisplayableActorEffect> effect)
{
    // The component is looked up by its abstract base, so the prefab decides which kind of entry
    // appears.
    const auto entry = PrefabCacheManager::Instance()
                           .GetInstance(effectPrefab, grid->GetTransform())
                           ->GetComponent<GlimmetInspectorEffect>();
    effectDisplayInstances.push_back(entry);
    entry->Initialize(std::move(effect), displayTooltipCallback);
    grid->Reposition();
}

void GlimmetInspectorEffectCollection::OnStatusEffectApplied(const ActorEvent& event)
{
    DisplayEffect(event.As<ApplyStatusEffectPayload>().statusEffect);
}

void GlimmetInspectorEffectCollection::OnStatusEffectRemoved(const ActorEvent& event)
{
    const IDisplayableActorEffect* removed = event.As<RemoveStatusEffectPayload>().statusEffect.get();
    // Effects are matched by identity, not by kind, so two similar effects on one actor keep
    // separate entries. An effect without an entry is ignored.
    const auto found =
        std::ranges::find_if(effectDisplayInstances, [&](const auto& entry) { return entry->Effect() == removed; });
    if (found == effectDisplayInstances.end())
        return;
    (*found)->Release();
    // Erasing invalidates the iterator, so the entry is released through it beforehand.
    effectDisplayInstances.erase(found);
    grid->Reposition();
}

} // namespace glimmets
