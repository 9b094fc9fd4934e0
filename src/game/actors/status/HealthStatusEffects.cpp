/*
 * Works the effects that act on their owner's health. Harm and healing are added as actions to the
 * effect's list, and harm goes through one helper that names the originator as its attacker. The
 * ticking effects freeze their amount when built, so later changes of the source do not reach
 * them. The two that spoil healing each handle two events in one method: when modifiers are
 * collected they cut the healing, and when healing is received they respond to it.
 */
#include "game/actors/status/HealthStatusEffects.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/combat/ApplyHealAction.h"
#include "game/actors/status/StatusEffectActions.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/actors/status/StatusEffectData.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/texts/FlyawayManager.h"

namespace glimmets
{

namespace
{

using enum EStatusEffectAttributes;

constexpr const char* curseLocalizationKey = "CURSED";

// The tooltip and the spread both read this, so the accuracy shown is the one used.
StatPackage SpreadAccuracy()
{
    return Database::Instance().GetItem<GlobalStatusEffectData>().scorchedInfectionAccuracyStat;
}

void QueueHarm(const StatusEffectBase& effect, ActionList& actions, StatPackage amount, bool isShareOfHealth)
{
    auto& harm = actions.AddAction<ApplyDamageAction>(effect.Originator(), std::move(amount), Damage::Type::Effect,
                                                      effect.BehaviourOrigin(), ActorList{effect.MyActor()});
    // Without the flag the amount is plain damage; with it, the same number is read as a share of
    // the owner's health.
    if (isShareOfHealth)
        harm.damageAttributes = Damage::Attributes::PercentOfTargetHealth;
}

} // namespace

REGISTER_TYPE(PoisonedStatusEffect);
REGISTER_TYPE(ScorchedStatusEffect);
REGISTER_TYPE(HealOTStatusEffect);
REGISTER_TYPE(CurseStatusEffect);
REGISTER_TYPE(PandemicStatusEffect);

DOTStatusEffectBase::DOTStatusEffectBase(const StatPackage& damageAbilityStat, bool damagePercentOfMaxHealth)
    : StatusEffectBase(isDebuff), damageAbilityStat(ValuePackage::Freeze(damageAbilityStat)),
      damagePercentOfMaxHealth(damagePercentOfMaxHealth)
{
}

void DOTStatusEffectBase::OnTick()
{
    QueueHarm(*this, Actions(), damageAbilityStat, damagePercentOfMaxHealth);
}

std::vector<float> ScorchedStatusEffect::GetDescriptionArgs() const
{
    return {damageAbilityStat->GetValue(), SpreadAccuracy()->GetValue()};
}

void ScorchedStatusEffect::OnExecute(const ActorEvent& event)
{
    const Handle<Actor> other = event.As<CollisionPayload>().TryGetCollidedActor();
    // Skipping an ally that is already scorched keeps two burning neighbours from scorching each
    // other again at each touch.
    if (!other || !other->StatusEffects() || !ActorUtils::IsActorAnAllyOf(other, MyActor()) ||
        other->StatusEffects()->HasStatusEffect<ScorchedStatusEffect>())
        return;
    // The copy gets the full original duration, not what is left: if 1 turn of 3 remains here, the
    // ally is given 3. Amount and originator are passed on too, so a chain of spreads still counts
    // as the first originator's.
    Actions()
        .AddAction<ApplyStatusEffectAction>(other, std::make_shared<ScorchedStatusEffect>(damageAbilityStat),
                                            OriginalDuration(), BehaviourOrigin(), SpreadAccuracy())
        .originator = Originator();
}

HealOTStatusEffect::HealOTStatusEffect(const StatPackage& healStatPayload)
    : StatusEffectBase(isBuff), healStat(ValuePackage::Freeze(healStatPayload))
{
}

void HealOTStatusEffect::OnTick()
{
    Actions().AddAction<ApplyHealAction>(Originator(), MyActor(), healStat, Healing::Attributes::PercentOfTargetHealth);
}

CurseStatusEffect::CurseStatusEffect(const StatPackage& healingReductionStat)
    : StatusEffectBase(isDebuff | reducesHealing), reduction(Require(healingReductionStat).GetValue())
{
}

void CurseStatusEffect::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<ActorEvents::CollectHealingModifiersOnReceive, ActorEvents::ReceiveHealing>();
}

void CurseStatusEffect::OnExecute(const ActorEvent& event)
{
    // A reduction of 0.3 leaves a multiplier of 0.7. The clamp makes 1.5 count as 1, which cancels
    // the healing instead of turning it negative.
    if (auto* collection = event.TryAs<HealingModifierCollectionPayload>())
        collection->AddModifier(std::make_shared<BasicMultiplierModifier>(1 - Math::Clamp01(reduction)));
    else
        FlyawayManager::ShowOnHitEffectFlyaway(LocalizeUtils::GetString(curseLocalizationKey), *MyActor());
}

PandemicStatusEffect::PandemicStatusEffect(float percent)
    : StatusEffectBase(isDebuff | reducesHealing), percent(percent)
{
}

void PandemicStatusEffect::SubscribeToExecuteEvents()
{
    SubscribeToDirectEvent<ActorEvents::CollectHealingModifiersOnReceive, ActorEvents::ReceiveHealing>();
}

void PandemicStatusEffect::OnExecute(const ActorEvent& event)
{
    // With a percent of 0.4, healing is multiplied by 0.6 here, and the other 0.4 comes back as
    // harm on the second event.
    if (auto* collection = event.TryAs<HealingModifierCollectionPayload>())
        return collection->AddModifier(std::make_shared<BasicMultiplierModifier>(1 - percent));
    const Healing& healing = event.As<HealingPayload>().healingResult->healing;
    // A rawHealing of 100 at 0.4 queues 40 harm. Healing given as a share of health has a share as
    // its raw figure, so the flag is carried over to keep the product in the same unit.
    QueueHarm(*this, Actions(), ValuePackage::Of(healing.rawHealing * percent),
              HasFlag(healing.healingAttributes, Healing::Attributes::PercentOfTargetHealth));
}

} // namespace glimmets
