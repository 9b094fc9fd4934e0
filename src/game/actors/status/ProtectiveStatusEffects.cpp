/*
 * Wards off, returns or shares harm by stepping in at different moments. Debuff immunity acts once
 * an effect has been applied, by ending it, while Grace acts before that, by handing it to its
 * sender and blocking it here. Reflect answers damage already received, and Sacrifice cuts a hit
 * while its modifiers are still being collected. Reflect and Grace read their chances once, when
 * built. Flags on damage and on effects keep reflections from going back and forth.
 */
#include "game/actors/status/ProtectiveStatusEffects.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/effects/VFXActions.h"
#include "game/fx/texts/FlyawayManager.h"

namespace glimmets
{

namespace
{

using enum EStatusEffectAttributes;

constexpr const char* flyawayTextKey = "DEBUFF_IMMUNE";
constexpr const char* reflectLocalizationKey = "REFLECTED";

void ShowReflection(const Actor& owner, ActionList& actions)
{
    FlyawayManager::ShowOnHitEffectFlyaway(LocalizeUtils::GetString(reflectLocalizationKey), owner);
    auto& flash = actions.AddAction<PlayVFXAction>();
    flash.SetTag(VFXTagGlobal::ReflectDamage);
    flash.target = owner.GetTransform();
    flash.setTargetAsParent = flash.adoptTargetScale = true;
}

} // namespace

REGISTER_TYPE(DebuffImmunityStatusEffect);
REGISTER_TYPE(ReflectStatusEffect);
REGISTER_TYPE(GraceStatusEffect);
REGISTER_TYPE(SacrificeStatusEffect);

void DebuffImmunityStatusEffect::OnExecute(const ActorEvent& event)
{
    const StatusEffectBase& applied = *event.As<ApplyStatusEffectPayload>().statusEffect;
    // Buffs pass untouched and show no text.
    if (!HasFlag(applied.Attributes(), isDebuff))
        return;
    MyActor()->StatusEffects()->EndStatusEffect(applied);
    FlyawayManager::ShowOnHitEffectFlyaway(LocalizeUtils::GetString(flyawayTextKey), *MyActor());
}

ReflectStatusEffect::ReflectStatusEffect(BehaviourID behaviourID, const StatPackage& damageReflectionChance,
                                         const StatPackage& damageReflectionStat)
    : StatusEffectBase(isBuff), behaviourID(behaviourID), chance(Require(damageReflectionChance).GetValue()),
      share(Require(damageReflectionStat).GetValue())
{
}

void ReflectStatusEffect::OnExecute(const ActorEvent& event)
{
    const DamageResult& hit = *event.As<DamagePayload>().damageResult;
    // The draw comes last, so it is made only for hits that qualify. With a chance of 0.25, a draw
    // of 0.1 reflects and one of 0.25 does not.
    if (!ActorUtils::IsActorAnEnemyOf(hit.Attacker(), MyActor()) ||
        HasFlag(hit.DamageAttributes(), Damage::Attributes::Reflection) || Random::Value() >= chance)
        return;
    // A raw damage of 80 with a share of 0.25 sends 20 back, in the type of the hit. The
    // Reflection flag is what the test above looks for, so an attacker with this buff does not
    // return it again.
    Actions()
        .AddAction<ApplyDamageAction>(MyActor(), ValuePackage::Of(hit.RawDamage() * share), hit.damageType, behaviourID,
                                      ActorList{hit.Attacker()})
        .damageAttributes = Damage::Attributes::Reflection;
    ShowReflection(*MyActor(), Actions());
}

GraceStatusEffect::GraceStatusEffect(const StatPackage& debuffReflectionChance)
    : StatusEffectBase(isBuff), chance(Require(debuffReflectionChance).GetValue())
{
}

void GraceStatusEffect::OnExecute(const ActorEvent& event)
{
    auto& incoming = event.As<BeforeApplyStatusEffectPayload>();
    const EStatusEffectAttributes flags = incoming.statusEffect->Attributes();
    // An effect flagged isReflected is let through, or two actors with this buff could pass one
    // debuff to and fro.
    if (!HasFlag(flags, isDebuff) || HasFlag(flags, isReflected) ||
        !ActorUtils::IsActorAnEnemyOf(incoming.originator, MyActor()) || Random::Value() >= chance)
        return;
    // The same effect object changes sides, so it is reset before it joins the sender's
    // collection.
    incoming.statusEffect->ForceReset();
    incoming.statusEffect->OnReflect();
    // The owner becomes the originator of the returned debuff. A sender without a collection
    // receives nothing, yet the debuff is still blocked here.
    if (StatusEffectCollection* sender = incoming.originator->StatusEffects())
        sender->AddOrCompoundStatusEffect(incoming.statusEffect, MyActor(), incoming.behaviourID,
                                          incoming.turnDuration);
    ShowReflection(*MyActor(), Actions());
    incoming.OnStatusEffectBlocked();
}

void SacrificeStatusEffect::OnBegin()
{
    // This listens to the originator, whereas OnExecute serves events of the owner. OnShutdown has
    // to give the same actor and method.
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::OnHitEffectReceived>(
        Originator(), {this, &SacrificeStatusEffect::OnOriginatorHit});
}

void SacrificeStatusEffect::OnShutdown()
{
    ActorEventManager::Instance().UnsubscribeFromDirectEvent<ActorEvents::OnHitEffectReceived>(
        Originator(), {this, &SacrificeStatusEffect::OnOriginatorHit});
}

void SacrificeStatusEffect::OnOriginatorHit(const ActorEvent& event)
{
    if (event.As<OnHitEffectPayload>().effectType == OnHitEffect::SystemShock)
        End();
}

void SacrificeStatusEffect::OnExecute(const ActorEvent& event)
{
    // A stolen one has its thief for originator, who would pass each hit on to itself for ever.
    if (Originator() == MyActor())
        return;
    auto& collection = event.As<DamageModifierCollectionPayload>();
    const Damage& hit = collection.damage;
    // With a redirectionPercent of 0.3 and a raw damage of 100, the owner's hit is multiplied by
    // 0.7 and 30 goes to the originator. That part keeps the first attacker, type and source, so
    // it counts as the enemy's damage, not the owner's.
    collection.AddModifier(std::make_shared<BasicMultiplierModifier>(1 - redirectionPercent));
    Actions().AddAction<ApplyDamageAction>(hit.attacker, ValuePackage::Of(hit.rawDamage * redirectionPercent),
                                           hit.damageType, hit.damageSource, ActorList{Originator()});
}

} // namespace glimmets
