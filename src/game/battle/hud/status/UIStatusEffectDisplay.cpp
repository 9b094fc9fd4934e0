/*
 * Keeps a row of pooled icons in step with the status effects of one actor. The applied, tick and
 * removed events create an icon, advance its meter or start its end; the icon reports back through
 * OnIconFinished, and only then does it leave the row and return to the pool. The map finds the
 * current icon for an effect type, while instances holds every icon still to be released. Each
 * change of the row sets a new target position, towards which LateUpdate slides the grid.
 */
#include "game/battle/hud/status/UIStatusEffectDisplay.h"

#include "engine/core/Format.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/status/StatusEffectBase.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

REGISTER_TYPE(UIStatusEffectDisplay, Component);

namespace
{

// Shuts the icon down before returning it, so that it goes into the pool without its old
// listeners, meter progress or hold on the battle.
void Release(const Handle<UIStatusEffectIcon>& icon)
{
    if (!icon)
        return;
    icon->Shutdown();
    icon->GetComponent<PrefabCacheInstance>()->ReturnToCache();
}

} // namespace

void UIStatusEffectDisplay::Describe(Type<UIStatusEffectDisplay>& type)
{
    type.Field("iconGrid", &UIStatusEffectDisplay::iconGrid);
    type.Field("iconPrefab", &UIStatusEffectDisplay::iconPrefab);
    type.Field("gridInterpolationDuration", &UIStatusEffectDisplay::gridInterpolationDuration);
}

void UIStatusEffectDisplay::Awake()
{
    PrefabCacheManager::Instance().CreateCachedInstances(iconPrefab, 1);
    // The authored position is kept as the origin from which the offsets are measured, and to
    // which Shutdown returns the row.
    targetGridPosition = initialGridPosition = iconGrid->GetTransform().LocalPosition();
}

void UIStatusEffectDisplay::AssignActor(const Handle<Actor>& actor)
{
    using Self = UIStatusEffectDisplay;
    RecomputeGridPosition();
    uidPrefix = 0;
    subscriptions.Direct<ActorEvents::StatusEffectApplied>(actor, {this, &Self::OnNewStatusEffect});
    subscriptions.Direct<ActorEvents::StatusEffectTick>(actor, {this, &Self::OnStatusEffectTick});
    subscriptions.Direct<ActorEvents::StatusEffectRemoved>(actor, {this, &Self::OnStatusEffectEnd});
}

void UIStatusEffectDisplay::Shutdown()
{
    subscriptions.Clear();
    // Goes over instances and not the map, because icons in their outro may have left the map
    // already. The exchange empties the list before the first icon is released.
    std::ranges::for_each(std::exchange(instances, {}), Release);
    statusIconsByEffectType.clear();
    targetGridPosition = initialGridPosition;
    iconGrid->GetTransform().SetLocalPosition(initialGridPosition);
}

void UIStatusEffectDisplay::LateUpdate()
{
    Transform& row = iconGrid->GetTransform();
    if (row.LocalPosition() != targetGridPosition)
        row.SetLocalPosition(
            Vector3::MoveTowards(row.LocalPosition(), targetGridPosition, gridInterpSpeed * Time::DeltaTime()));
}

void UIStatusEffectDisplay::OnNewStatusEffect(const ActorEvent& event)
{
    const auto& applied = event.As<ApplyStatusEffectPayload>();
    const auto icon = PrefabCacheManager::Instance()
                          .GetInstance(iconPrefab, iconGrid->GetTransform())
                          ->GetComponent<UIStatusEffectIcon>();
    instances.push_back(icon);
    // If the type already has an icon, the newer one takes over its ticks and its end; the older
    // one remains in instances until it finishes or Shutdown releases it.
    statusIconsByEffectType.insert_or_assign(applied.statusEffectType, icon);
    icon->SetStatusEffect(applied.statusEffectType, applied.turnDuration);
    icon->OnIconFinished += {this, &UIStatusEffectDisplay::OnIconFinished};
    // The padded number makes names sort in order of arrival, as in 002 before 010.
    icon->SetName(Format("{0:000}_{1}Icon", uidPrefix++, applied.statusEffect->KindName()));
    RecomputeGridPosition();
}

void UIStatusEffectDisplay::OnStatusEffectTick(const ActorEvent& event)
{
    const auto found = statusIconsByEffectType.find(event.As<TypePayload>().type);
    if (found != statusIconsByEffectType.end())
        found->second->IncrementMeter();
}

void UIStatusEffectDisplay::OnStatusEffectEnd(const ActorEvent& event)
{
    const auto entry = statusIconsByEffectType.extract(event.As<RemoveStatusEffectPayload>().statusEffectType);
    // An icon whose meter is full is left alone, since it plays its outro by itself once the meter
    // stops animating.
    if (entry && entry.mapped()->StatusEffectIsActive())
        entry.mapped()->End();
}

void UIStatusEffectDisplay::OnIconFinished(Handle<UIStatusEffectIcon> icon)
{
    // Its effect may outlast it by a moment, and by then the pool can have handed it to another actor.
    std::erase_if(statusIconsByEffectType, [&](const auto& entry) { return entry.second == icon; });
    // Taken off the list before its release, so that a later Shutdown cannot release it a second
    // time.
    std::erase(instances, icon);
    Release(icon);
    RecomputeGridPosition();
}

void UIStatusEffectDisplay::RecomputeGridPosition()
{
    iconGrid->Reposition();
    // The row moves left by half a cell for each gap: three icons in cells 40 wide have two gaps
    // and move by 40. With one icon or none it stays at the initial position.
    const int gaps = std::max(static_cast<int>(statusIconsByEffectType.size()) - 1, 0);
    targetGridPosition = initialGridPosition - Vector3::right * (iconGrid->cellWidth * 0.5f * static_cast<float>(gaps));
    // The speed follows from the distance, so a long or short slide takes the same time: 40 units
    // in 0.25 seconds is 160 per second.
    gridInterpSpeed =
        Vector3::Distance(iconGrid->GetTransform().LocalPosition(), targetGridPosition) / gridInterpolationDuration;
}

} // namespace glimmets
