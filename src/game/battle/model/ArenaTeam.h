// The two sides of a battle. Members are never removed: one that died stays in its team, without an actor.
#pragma once

#include "game/actors/core/Actor.h"

namespace glimmets
{

class ActorConfiguration;
struct ActorEvent;

class ArenaTeamMember : public Tracked
{
public:
    ArenaTeamMember(const Handle<Actor>& actor, std::shared_ptr<ActorConfiguration> config);

    const std::string& ActorTag() const { return actorTag; }
    const std::shared_ptr<ActorConfiguration>& ActorConfig() const { return actorConfig; }
    // Empty once the actor has died or been discarded.
    const Handle<Actor>& GetActor() const { return actor; }
    bool IsAlive() const { return static_cast<bool>(actor); }
    // Spawns a new actor for it, with that share of its health.
    void Revive(Vector3 position, float healthShare);

private:
    void Follow(const Handle<Actor>& spawned);
    void OnActorGone(const ActorEvent& event);

    std::string actorTag;
    ActorCategory actorCategory;
    std::shared_ptr<ActorConfiguration> actorConfig;
    Handle<Actor> actor;
};

class ArenaTeam : public Tracked
{
public:
    void AddMember(std::shared_ptr<ArenaTeamMember> member) { members.push_back(std::move(member)); }
    void AssignLeader(std::string tag) { leaderTag = std::move(tag); }
    const std::string& LeaderTag() const { return leaderTag; }
    // Once its members have been spawned and its creation told; whoever spawns after that joins it late.
    void MarkAnnounced() { announced = true; }
    bool IsAnnounced() const { return announced; }

    const std::vector<std::shared_ptr<ArenaTeamMember>>& GetMembers() const { return members; }
    ActorList GetAliveMemberActors() const;
    int GetAliveMemberCount() const;
    bool HasDeadMembers() const;
    // The fallen member of that tag, whose old actor must have been discarded.
    void Revive(const std::string& actorTag, Vector3 position, float healthShare);

    bool IsActorAnAlly(const Handle<Actor>& actor) const;
    bool IsActorAnEnemy(const Handle<Actor>& actor) const;
    const Handle<ArenaTeam>& EnemyTeam() const { return enemyTeam; }
    ActorList GetAliveEnemies() const;
    int GetAliveEnemyCount() const;

private:
    friend class ArenaTeamData;

    std::string leaderTag;
    bool announced = false;
    std::vector<std::shared_ptr<ArenaTeamMember>> members;
    Handle<ArenaTeam> enemyTeam;
};

class ArenaTeamData
{
public:
    ArenaTeamData() { UpdateEnemyState(); }

    const std::shared_ptr<ArenaTeam>& PlayerTeam() const { return playerTeam; }
    const std::shared_ptr<ArenaTeam>& EnemyTeam() const { return enemyTeam; }
    // The player's team goes on; the enemy gets a new, empty one.
    void OnNewStage();

private:
    void UpdateEnemyState();

    std::shared_ptr<ArenaTeam> playerTeam = std::make_shared<ArenaTeam>();
    std::shared_ptr<ArenaTeam> enemyTeam = std::make_shared<ArenaTeam>();
};

// The team that an actor fights for.
class TeamDataComponent : public DataComponent
{
public:
    std::shared_ptr<ArenaTeam> team;
};

} // namespace glimmets
