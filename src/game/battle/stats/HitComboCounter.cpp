/*
 * Turns collisions of the selected hero with enemies into a running count on screen. Collision
 * events pass through a filter to the counting step, which raises the count, picks an animator
 * trigger by its size and shows the number. The event after a launch hides the counter and sets
 * the count to zero, so each combo starts afresh. Thresholds and the abilities behind the special
 * look come from the static data.
 */
#include "game/battle/stats/HitComboCounter.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/text/Label.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/data/Database.h"
#include "game/data/HitComboSettings.h"

namespace glimmets
{
namespace
{

const HitComboSettings& Settings()
{
    return Database::Instance().GetItem<HitComboSettings>();
}

} // namespace

REGISTER_TYPE(HitComboCounter, Component);

void HitComboCounter::Describe(Type<HitComboCounter>& type)
{
    type.Field("animator", &HitComboCounter::animator);
    type.Field("counterText", &HitComboCounter::counterText);
}

void HitComboCounter::OnEnable()
{
    auto& bus = ActorEventManager::Instance();
    bus.SubscribeToBroadcast<ActorEvents::CollisionEnter>({this, &HitComboCounter::OnCollisionEnter});
    bus.SubscribeToBroadcast<ActorEvents::ActorPostLaunch>({this, &HitComboCounter::OnPostLaunch});
}

// Passes the same object and method pairs as the subscribing side, so the two lists must be
// changed together.
void HitComboCounter::OnDisable()
{
    auto& bus = ActorEventManager::Instance();
    bus.UnsubscribeFromBroadcast<ActorEvents::CollisionEnter>({this, &HitComboCounter::OnCollisionEnter});
    bus.UnsubscribeFromBroadcast<ActorEvents::ActorPostLaunch>({this, &HitComboCounter::OnPostLaunch});
}

void HitComboCounter::OnCollisionEnter(const ActorEvent& event)
{
    const auto& collision = event.As<CollisionPayload>();
    const Handle<Actor>& source = collision.sourceActor;
    const Handle<Actor> other = collision.TryGetCollidedActor();
    // Both handles are tested before the source is dereferenced, as a collision may involve no
    // other actor.
    if (source && other && source->Category() == ActorCategory::Hero && ActorUtils::IsActorAnEnemyOf(source, other) &&
        GameStateManager::Arena().turnData.IsActorSelected(source))
        AddHit(*source);
}

void HitComboCounter::AddHit(const Actor& sourceActor)
{
    // Tested before the count rises, so the abilities are searched only at the first strike of a
    // combo; the flag then holds until the counter is hidden.
    if (hitAccumulator == 0 && IsSpecial(sourceActor))
        animator->SetBool(stateID_Special, true);
    const HitComboSettings::ThresholdsData& thresholds = Settings().Thresholds();
    // With a minimum of 3, strikes one and two only raise the count, and the third shows "3".
    if (++hitAccumulator < thresholds.minimumCountToShow)
        return;
    Show(true);
    counterText->SetText(std::to_string(hitAccumulator));
    // With thresholds of 5 and 10, a count of 4 is small, 5 to 9 medium, and 10 or more large.
    if (hitAccumulator >= thresholds.largeThreshold)
        animator->SetTrigger(stateID_Large);
    else
        animator->SetTrigger(hitAccumulator < thresholds.mediumThreshold ? stateID_Small : stateID_Medium);
}

void HitComboCounter::Show(bool show)
{
    animator->SetBool(stateID_Active, show);
    if (show)
        return;
    animator->SetBool(stateID_Special, false);
    hitAccumulator = 0;
}

bool HitComboCounter::IsSpecial(const Actor& actor)
{
    const std::vector<std::string>* names = Settings().GetAbilitiesForSpecialEffect(actor.Tag());
    if (!names)
        return false;
    // An ability that is not a levelled one gives an empty handle here and does not qualify.
    const auto earnsTheLook = [&](const Handle<IAbilityDataComponent>& ability) {
        const auto leveled = ability.As<ILeveledAbilityDataComponent>();
        return leveled && leveled->MeetsEvoRequirements() &&
               std::ranges::count(*names, leveled->AbilityXml().AbilityClassName()) > 0;
    };
    return std::ranges::any_of(actor.Data().Get<AbilityInventoryDataComponent>().AbilityDataList(), earnsTheLook);
}

} // namespace glimmets
