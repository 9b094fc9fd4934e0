/*
 * Resolves instant effects that depend on an accuracy roll. Execute is the shared frame: it rolls,
 * lets the subclass try its effect through TryOnHitEffect, and only on success sends the events
 * and shows the floating word. The subclasses change the target's status effects, shield or
 * cooldowns, and answer false when there was nothing to act on. Their visual effects run
 * immediately and do not go through the action list.
 */
#include "game/abilities/actions/OnHitEffectActions.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/combat/StatusEffectChanceCalculator.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/status/StatusEffectBase.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/effects/VFXActions.h"
#include "game/fx/texts/FlyawayManager.h"

namespace glimmets
{

namespace
{

StatusEffectCollection& EffectsOf(const Actor& actor)
{
    return Require(actor.StatusEffects(), "status effects");
}

} // namespace

void OnHitEffectActionBase::Execute()
{
    const auto roll = CombatCalculatorManager::Instance().statusEffectChanceCalculator.RollStatusEffectResult(
        MyActor(), target, Require(accuracyStat, "accuracy"));
    // The order matters: the effect is tried only after a hit, so a miss changes nothing on the
    // target. A failed try ends here too, without events or text.
    if (roll != StatusEffectChanceCalculator::EStatusEffectChanceResult::Hit || !TryOnHitEffect())
        return;
    OnHitEffectPayload payload(MyActor(), target, EffectType());
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::OnHitEffectReceived>(target, payload);
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::OnHitEffectApplied>(MyActor(), payload);
    // An effect without a text key, such as Purify, stays silent here.
    if (!FlyawayTextKey().empty())
        FlyawayManager::ShowOnHitEffectFlyaway(LocalizeUtils::GetString(FlyawayTextKey()), *target);
}

void OnHitEffectActionBase::PlayVfx(VFXTagGlobal tag, const Handle<Actor>& on) const
{
    PlayVFXAction effect;
    effect.Initialize(MyActor());
    effect.SetTag(tag);
    effect.target = on->GetTransform();
    effect.setTargetAsParent = true;
    effect.Execute();
}

bool OnHitEffectActionBase::EndEffects(EStatusEffectAttributes kind, VFXTagGlobal vfxTag) const
{
    // This is a local list, so ending the effects one by one does not disturb the loop that walks
    // it.
    const auto effects = EffectsOf(*target).GetStatusEffectsWithAttributes(kind);
    if (effects.empty())
        return false;
    for (const auto& effect : effects)
        EffectsOf(*target).EndStatusEffect(*effect);
    PlayVfx(vfxTag, target);
    return true;
}

bool PurifyAction::TryOnHitEffect()
{
    return EndEffects(EStatusEffectAttributes::isDebuff, VFXTagGlobal::Purify);
}

bool SystemShockAction::TryOnHitEffect()
{
    return EndEffects(EStatusEffectAttributes::isBuff, VFXTagGlobal::SystemShock);
}

bool ShieldBreakAction::TryOnHitEffect()
{
    auto* shield = target->Data().TryGet<ShieldDataComponent>();
    if (!shield || !shield->ShieldIsActive())
        return false;
    // Takes away exactly what is left, so a shield at 40 loses 40. The event comes afterwards,
    // when the shield has already been emptied.
    shield->DecreaseShield(shield->ShieldHealth());
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::InstantShieldDestroy>(target,
                                                                                     BasicActorPayload(MyActor()));
    return true;
}

bool HijackBuffAction::TryOnHitEffect()
{
    // An ally's buff is never taken, even when the roll hits.
    if (!ActorUtils::IsActorAnEnemyOf(MyActor(), target))
        return false;
    const auto buffs = EffectsOf(*target).GetStatusEffectsWithAttributes(EStatusEffectAttributes::isBuff);
    if (buffs.empty())
        return false;
    const auto buff = Random::Pick(buffs);
    // Duration and origin are read before the buff is removed and reset. The thief gets the
    // original duration: a buff made for 3 turns with 1 left is added with 3.
    const int duration = buff->OriginalDuration();
    const BehaviourID origin = buff->BehaviourOrigin();

    PlayVfx(VFXTagGlobal::HijackBuffTarget, target);
    // Removed here, where EndEffects would end it, because the same buff goes on to the thief. It
    // has to leave the target before it is reset and added to the other collection.
    EffectsOf(*target).RemoveStatusEffect(buff);
    PlayVfx(VFXTagGlobal::HijackBuffOriginator, MyActor());
    buff->ForceReset();
    buff->OnSteal();
    EffectsOf(*MyActor()).AddOrCompoundStatusEffect(buff, MyActor(), origin, duration);
    return true;
}

bool CooldownDelayAction::TryOnHitEffect()
{
    const auto abilities = target->Data().Get<AbilityInventoryDataComponent>().TriggeredAbilities();
    // One step per turn of delay for each ability. IncrementCooldown stops at the full cooldown,
    // so an ability at 2 of 3 that is delayed by 2 ends at 3.
    for (int turn = 0; turn < cooldownDelayTurns; ++turn)
        for (const auto& ability : abilities)
            ability->IncrementCooldown();
    // With no turns or no triggered abilities there was no effect, so Execute sends no events and
    // shows no word.
    return cooldownDelayTurns > 0 && !abilities.empty();
}

} // namespace glimmets
