/*
 * Turns battle events into counters for one hero. The constructor subscribes to two broadcasts,
 * which are not tied to this hero, and to the direct events of the hero's actor; Shutdown undoes
 * both. Most handlers add to a counter at once through IncrementStat. Hits, bounces and kills of
 * the current turn are also gathered in `launch`, which OnTurnEnd turns into the hit, bounce and
 * multikill counters and resets. Once `actor` has been cleared, the handlers that check it count
 * nothing more.
 */
#include "game/battle/stats/HeroDataTracker.h"

#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/Healing.h"
#include "game/actors/status/ControlStatusEffects.h"
#include "game/actors/status/HealthStatusEffects.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/states/common/BattleScreens.h"

namespace glimmets
{
namespace
{

using enum TrackableIndex;

// Debuffs that have a counter of their own besides GivenDebuffs. A type not listed here adds to
// GivenDebuffs alone.
const std::map<std::type_index, TrackableIndex> debuffCounters = {
    {typeid(FrozenStatusEffect), Freezes},
    {typeid(PoisonedStatusEffect), Poisons},
    {typeid(ScorchedStatusEffect), Scorches},
    {typeid(StunStatusEffect), Stuns},
    {typeid(TauntStatusEffect), Taunts},
    {typeid(CurseStatusEffect), Curses},
    {typeid(DamageAmplificationStatusEffect), Deathmarks},
};

bool CameFrom(const DamageResult& damage, const Handle<IAbilityDataComponent>& ability)
{
    // Matches the text of the damage source against the ability's class name. An empty handle
    // matches nothing.
    return ability && damage.DamageSource().ToString() == ability->AbilityXml().AbilityClassName();
}

// The hits of those who shoot are counted by their projectiles instead.
bool IsBodyHit(const Actor& hero, const DamageResult& damage)
{
    const std::string& type = hero.Data().Get<GlimmetDataComponent>().Xml().type;
    return (type == GlimmetDataComponent::Types::Smacker || type == GlimmetDataComponent::Types::Jumper) &&
           CameFrom(damage, hero.Data().Get<AbilityInventoryDataComponent>().DefaultAbilityData());
}

bool IsTriggeredAbilityHit(const Actor& hero, const DamageResult& damage)
{
    // One matching ability is enough; a hero without triggered abilities gives false.
    return std::ranges::any_of(hero.Data().Get<AbilityInventoryDataComponent>().TriggeredAbilities(),
                               [&](const auto& ability) { return CameFrom(damage, ability); });
}

} // namespace

HeroDataTracker::HeroDataTracker(std::shared_ptr<ArenaTeamMember> member)
    : hero(std::move(member)), actor(hero->GetActor())
{
    // A member without an actor is subscribed to nothing, so its counters never move.
    if (!actor)
        return;
    auto& bus = ActorEventManager::Instance();
    bus.SubscribeToBroadcast<ActorEvents::StatusEffectApplied>({this, &HeroDataTracker::OnStatusEffectApplied});
    bus.SubscribeToBroadcast<ActorEvents::GameOver>({this, &HeroDataTracker::OnGameOver});
    for (const auto& [kind, handler] : DirectHandlers())
        bus.SubscribeToDirectEvent(kind, actor, handler);
}

void HeroDataTracker::Shutdown()
{
    auto& bus = ActorEventManager::Instance();
    bus.UnsubscribeFromBroadcast<ActorEvents::StatusEffectApplied>({this, &HeroDataTracker::OnStatusEffectApplied});
    bus.UnsubscribeFromBroadcast<ActorEvents::GameOver>({this, &HeroDataTracker::OnGameOver});
    // Reached from the ActorDiscarded event as well as from the owner. The exchange clears `actor`
    // first, so a second call finds it empty and does not go through the direct handlers again.
    if (const Handle<Actor> heard = std::exchange(actor, nullptr))
        for (const auto& [kind, handler] : DirectHandlers())
            bus.UnsubscribeFromDirectEvent(kind, heard, handler);
}

std::vector<std::pair<ActorEventKind, ActorDelegate>> HeroDataTracker::DirectHandlers()
{
    using namespace ActorEvents;
    // Used both to subscribe and to unsubscribe, so the two cannot drift apart; an event added
    // here is also removed in Shutdown.
    return {
        {ActorEventKind::Of<ActorDiscarded>(), {this, &HeroDataTracker::Shutdown}},
        {ActorEventKind::Of<BehaviourProxy>(), {this, &HeroDataTracker::OnBehaviourProxy}},
        {ActorEventKind::Of<ApplyDamage>(), {this, &HeroDataTracker::OnApplyDamage}},
        {ActorEventKind::Of<ApplyHealing>(), {this, &HeroDataTracker::OnApplyHealing}},
        {ActorEventKind::Of<LaunchActor>(), {this, &HeroDataTracker::OnLaunch}},
        {ActorEventKind::Of<CollisionExit>(), {this, &HeroDataTracker::OnCollisionExit}},
        {ActorEventKind::Of<PowerUpConsumed>(), {this, &HeroDataTracker::OnPowerUpConsumed}},
        {ActorEventKind::Of<ActorTurnEnd>(), {this, &HeroDataTracker::OnTurnEnd}},
        {ActorEventKind::Of<ActorKilled>(), {this, &HeroDataTracker::OnActorKilled}},
        {ActorEventKind::Of<ActorEvents::OnHitEffectApplied>(), {this, &HeroDataTracker::OnHitEffectApplied}},
        {ActorEventKind::Of<TriggeredAbilityInitiated>(), {this, &HeroDataTracker::OnAbilityInitiated}},
    };
}

void HeroDataTracker::IncrementStat(TrackableIndex index, int amount)
{
    data[index] += amount;
    // The objectives are refreshed on each call, even when the amount is 0.
    BattleScreens::ShowObjectives();
}

bool HeroDataTracker::IsEnemy(const Handle<Actor>& other) const
{
    // False as well when either actor is missing, so a true result also tells the callers that
    // `actor` may be dereferenced.
    return actor && other && ActorUtils::IsActorAnEnemyOf(actor, other);
}

void HeroDataTracker::OnCollisionExit()
{
    // Collisions outside the hero's active turn are not bounces.
    if (launch.turnIsActive)
        ++launch.turnBounceCounter;
}

void HeroDataTracker::OnApplyDamage(const ActorEvent& event)
{
    const DamageResult& damage = *event.As<DamagePayload>().damageResult;
    if (!IsEnemy(damage.target))
        return;
    // Health and shield damage are added before the fraction is cut off: 10.6 and 5.7 make 16,
    // where cutting each first would give 15.
    IncrementStat(DamageDealt, static_cast<int>(damage.damageToHealth + damage.damageToShield));
    if (damage.ElementBonus())
        IncrementStat(ElementalBonuses);
    // Only the default ability of a smacker or jumper gets a target in here, and only during the
    // active turn; damage from other sources still counts as dealt.
    if (launch.turnIsActive && IsBodyHit(*actor, damage))
        launch.hitTargets.insert(damage.target);
}

void HeroDataTracker::OnApplyHealing(const ActorEvent& event)
{
    const HealingResult& healing = *event.As<HealingPayload>().healingResult;
    if (actor && ActorUtils::IsActorAnAllyOf(actor, healing.target))
        IncrementStat(HealingGiven, static_cast<int>(healing.finalHealing));
}

void HeroDataTracker::OnBehaviourProxy(const ActorEvent& event)
{
    const auto& proxy = event.As<ProxyPayload>();
    // Only proxies that originate from a projectile count as hits, and only on an enemy.
    if (proxy.originCategory == ActorCategory::Projectile && IsEnemy(proxy.targetActor))
        launch.hitTargets.insert(proxy.targetActor);
}

void HeroDataTracker::OnActorKilled(const ActorEvent& event)
{
    const auto& death = event.As<DeathPayload>();
    // Anything that is not an enemy adds no kill; of these, only obstacles are counted, under a
    // counter of their own.
    if (!IsEnemy(death.dyingActor))
    {
        if (death.dyingActor->Category() == ActorCategory::Obstacle)
            IncrementStat(BrokenObstacles);
        return;
    }
    IncrementStat(Kills);
    // Kills outside the active turn still add to Kills, but not to the bounce kills or the turn's
    // multikill.
    if (launch.turnIsActive)
    {
        ++launch.turnKillCounter;
        // One earlier bounce in the turn is enough; further bounces do not raise the count.
        if (launch.turnBounceCounter > 0)
            IncrementStat(BounceKills);
    }
    // Counts only when the battle is already over at the time of this kill and the fatal damage
    // came from one of the hero's triggered abilities.
    if (GameStateManager::Arena().stateData.IsGameOver() && IsTriggeredAbilityHit(*actor, *death.causeOfDeath))
        IncrementStat(UsedAbilityToWin);
}

void HeroDataTracker::OnTurnEnd()
{
    // Takes the turn's figures and resets them in one step, so the next turn starts from nothing.
    const Launch ended = std::exchange(launch, {});
    constexpr std::array hitCounters{SingleHits, DoubleHits, TripleHits};
    // The counters are cumulative: 2 targets add 1 to SingleHits and 1 to DoubleHits. 5 targets
    // add 1 to all three, since the loop stops at min(5, 3), and 0 targets add nothing.
    for (size_t i = 0; i < std::min(ended.hitTargets.size(), hitCounters.size()); ++i)
        IncrementStat(hitCounters[i]);
    IncrementStat(Bounces, ended.turnBounceCounter);
    // Counts once per turn however many fell: 3 kills add 3 to Kills but 1 here.
    if (ended.turnKillCounter > 1)
        IncrementStat(Multikills);
}

void HeroDataTracker::OnStatusEffectApplied(const ActorEvent& event)
{
    const auto& effect = event.As<ApplyStatusEffectPayload>();
    // The broadcast also brings the effects that others apply, so all but this hero's own are
    // dropped.
    if (!actor || effect.statusEffectOriginator != actor)
        return;
    const auto has = [&](EStatusEffectAttributes flag) { return HasFlag(effect.attributes, flag); };
    // The order matters, since only the first match counts: a stolen buff goes to StolenBuffs and
    // not to GivenBuffs, and a reflected debuff is not counted as given.
    if (has(EStatusEffectAttributes::isStolen))
        IncrementStat(StolenBuffs);
    else if (has(EStatusEffectAttributes::isReflected))
        IncrementStat(ReflectedDebuffs);
    else if (has(EStatusEffectAttributes::isBuff) && ActorUtils::IsActorAnAllyOf(actor, effect.target))
        IncrementStat(GivenBuffs);
    else if (has(EStatusEffectAttributes::isDebuff) && IsEnemy(effect.target))
    {
        IncrementStat(GivenDebuffs);
        if (debuffCounters.contains(effect.statusEffectType))
            IncrementStat(debuffCounters.at(effect.statusEffectType));
    }
}

void HeroDataTracker::OnHitEffectApplied(const ActorEvent& event)
{
    const OnHitEffect effect = event.As<OnHitEffectPayload>().effectType;
    // Other on-hit effects pass without being counted.
    if (effect == OnHitEffect::ShieldBreak)
        IncrementStat(ShieldBreaks);
    else if (effect == OnHitEffect::Purify)
        IncrementStat(RemovedDebuffs);
}

void HeroDataTracker::OnGameOver()
{
    // Adds 1 for a hero who is still alive, so the sum over the team is the number of survivors.
    if (hero->IsAlive())
        IncrementStat(AliveAtGameOver);
}

} // namespace glimmets
