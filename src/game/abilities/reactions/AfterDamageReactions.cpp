/*
 * Answers damage results with stolen buffs, healing, shields or reflected damage. The reactions to
 * dealt damage share a base that takes the result out of the event and passes it to OnDamageDealt,
 * where each applies its one stat. Reflection listens to received damage instead and has separate
 * stats for chance and share.
 */
#include "game/abilities/reactions/AfterDamageReactions.h"

#include "game/abilities/actions/ActionQueue.h"
#include "game/abilities/actions/OnHitEffectActions.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/stats/StatSettings.h"
#include "game/data/Database.h"
#include "game/fx/texts/FlyawayManager.h"

namespace glimmets
{

void HijackReaction::OnDamageDealt(const DamageResult& result)
{
    // No chance is rolled here; the stat goes along with the action.
    if (ActorUtils::IsActorAnEnemyOf(MyActor(), result.target))
        Actions().AddAction<HijackBuffAction>(result.target, stat);
}

void LifestealReaction::OnDamageDealt(const DamageResult& result)
{
    if (!ActorUtils::IsActorAnEnemyOf(MyActor(), result.target))
        return;
    const float share =
        Math::Clamp(stat->GetValue(), 0.01f, Database::Instance().GetItem<StatSettings>().lifestealMaxPercent);
    // A share of 0.1 on 50 lost health heals 5. On 4 lost health it would be 0.4, which is raised
    // to 1, and a hit that costs no health also heals 1.
    const float amount = std::max(1.0f, share * result.damageToHealth);
    MyActor()->Data().Get<HealthDataComponent>().AddHealth(amount);

    PlayAttractedVFXAction effect;
    effect.Initialize(MyActor());
    effect.SetTag(VFXTagGlobal::Lifesteal);
    // The effect is attached to the damaged target and drawn towards the healed actor.
    effect.target = result.target->GetTransform();
    effect.setTargetAsParent = true;
    effect.attractionTarget = MyActor()->GetTransform();
    effect.Execute();
    FlyawayManager::ShowHealingFlyaway(*MyActor(), amount);
}

void AddShieldWhenDoingDamageReaction::OnDamageDealt(const DamageResult&)
{
    // In percent mode a stat of 0.05 and a full health of 200 give 10 shield; in flat mode the
    // unit is 1, so a stat of 5 gives 5.
    const float unit = mode == Mode::Percent ? MyActor()->Data().Get<HealthDataComponent>().GetMaxHealth() : 1;
    ActionQueue(*this).AddShield(MyActor(), ValuePackage::Of(stat->GetValue() * unit));
}

void ConvertDealtDamageToShieldReaction::OnDamageDealt(const DamageResult& result)
{
    ActionQueue(*this).AddShield(MyActor(), ValuePackage::Of(result.damageToHealth * stat->GetValue()));
}

void ReflectDamageReaction::OnExecute(const ActorEvent& event)
{
    const DamageResult& result = *event.As<DamagePayload>().damageResult;
    const Handle<Actor>& attacker = result.Attacker();
    const bool canBeHurt =
        attacker && attacker->Data().Contains<HealthDataComponent>() && ActorUtils::IsActorAlive(attacker);
    // A reflected hit is not reflected again, or two actors with this reaction could pass one hit
    // back and forth. The roll comes last, so it is made only for hits that qualify; a chance of
    // 0.3 lets rolls below 0.3 through.
    if (!canBeHurt || HasFlag(result.DamageAttributes(), Damage::Attributes::Reflection) ||
        Random::Value() >= damageReflectionChanceStat->GetValue())
        return;
    const ActionQueue queue(*this);
    const StatPackage amount = ValuePackage::Of(result.RawDamage() * damageReflectionPercentStat->GetValue());
    // The mark set here is what the check above looks for when the attacker has this reaction too.
    // The amount is based on the raw damage: a share of 0.2 on 50 sends back 10.
    queue.DealDamage({attacker}, result.damageType, amount).damageAttributes = Damage::Attributes::Reflection;
    queue.PlayVfxOn(MyActor(), VFXTagGlobal::ReflectDamage).adoptTargetScale = true;
}

} // namespace glimmets
