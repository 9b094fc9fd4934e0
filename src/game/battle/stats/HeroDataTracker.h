// Counts one hero's feats in a battle, by listening to the actor events.
#pragma once

#include "game/actors/events/ActorEvent.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/maps/records/StarRecords.h"

namespace glimmets
{

class HeroDataTracker : public Tracked
{
public:
    explicit HeroDataTracker(std::shared_ptr<ArenaTeamMember> hero);

    const ArenaTeamMember& Hero() const { return *hero; }
    int GetIndexScore(TrackableIndex index) const { return data.contains(index) ? data.at(index) : 0; }
    void Shutdown();

private:
    // What the launch that is under way has done so far.
    struct Launch
    {
        bool turnIsActive = false;
        int turnBounceCounter = 0;
        int turnKillCounter = 0;
        std::set<Handle<Actor>> hitTargets;
    };

    std::vector<std::pair<ActorEventKind, ActorDelegate>> DirectHandlers();
    void IncrementStat(TrackableIndex index, int amount = 1);
    bool IsEnemy(const Handle<Actor>& other) const;

    void OnLaunch() { launch = {.turnIsActive = true}; }
    void OnCollisionExit();
    void OnApplyDamage(const ActorEvent& event);
    void OnApplyHealing(const ActorEvent& event);
    void OnBehaviourProxy(const ActorEvent& event);
    void OnActorKilled(const ActorEvent& event);
    void OnTurnEnd();
    void OnStatusEffectApplied(const ActorEvent& event);
    void OnHitEffectApplied(const ActorEvent& event);
    void OnAbilityInitiated() { IncrementStat(TrackableIndex::UsedAbilities); }
    void OnPowerUpConsumed() { IncrementStat(TrackableIndex::UsedPowerUps); }
    void OnGameOver();

    std::shared_ptr<ArenaTeamMember> hero;
    // The member forgets its actor at death; this one is kept until the subscriptions are dropped.
    Handle<Actor> actor;
    std::map<TrackableIndex, int> data;
    Launch launch;
};

} // namespace glimmets
