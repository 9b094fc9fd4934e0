/*
 * Keeps the members of both sides and ties each to the actor that now stands for it. A member
 * listens for the death or discarding of its actor and then lets go of it, and that empty handle
 * is what every count and list here takes for dead. Reviving spawns another actor from the stored
 * tag, category and configuration and follows that one instead. The two teams point at each other,
 * so questions about enemies are passed on to the other side.
 */
#include "game/battle/model/ArenaTeam.h"

#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{

REGISTER_TYPE(TeamDataComponent);

namespace
{

// A member's own configuration, but with less than full health.
class RevivalConfiguration : public ActorConfiguration
{
public:
    // The copied base holds only the common part of the configuration, so both overrides forward
    // to the original object, where a derived class's own behaviour lives. It is kept by reference
    // and must outlive this one.
    RevivalConfiguration(const ActorConfiguration& original, float healthShare)
        : ActorConfiguration(original), original(original), healthShare(healthShare)
    {
    }

    void ConfigureActor(Actor& actor) const override
    {
        original.ConfigureActor(actor);
        // Comes after the original's configuration, so that the share is applied to health data
        // which that has already set up.
        actor.Data().Get<HealthDataComponent>().SetInitialHealthPercentage(healthShare);
    }
    void PostConfigureActor(Actor& actor) const override { original.PostConfigureActor(actor); }

private:
    const ActorConfiguration& original;
    float healthShare;
};

} // namespace

ArenaTeamMember::ArenaTeamMember(const Handle<Actor>& actor, std::shared_ptr<ActorConfiguration> config)
    : actorTag(actor->Tag()), actorCategory(actor->Category()), actorConfig(std::move(config))
{
    Follow(actor);
}

void ArenaTeamMember::Revive(Vector3 position, float healthShare)
{
    // Must precede the spawn, which takes its place from this configuration. The new position
    // stays in it afterwards.
    actorConfig->UpdatePosition(position);
    Follow(
        ActorManager::Instance().GetNewActor(actorTag, actorCategory, RevivalConfiguration(*actorConfig, healthShare)));
}

void ArenaTeamMember::Follow(const Handle<Actor>& spawned)
{
    actor = spawned;
    auto& bus = ActorEventManager::Instance();
    bus.SubscribeToDirectEvent<ActorEvents::ActorDeath>(actor, {this, &ArenaTeamMember::OnActorGone});
    bus.SubscribeToDirectEvent<ActorEvents::ActorDiscarded>(actor, {this, &ArenaTeamMember::OnActorGone});
}

// Runs for whichever event comes first. Both subscriptions end here, so an actor that dies and is
// discarded later is handled once.
void ArenaTeamMember::OnActorGone(const ActorEvent& event)
{
    const auto arena = GameStateManager::ActiveArenaData();
    // Only deaths count, not discards, and only in the current enemy team. The handle is still
    // needed for this check and for unsubscribing, so it is emptied last.
    if (arena && actor && event.Is<ActorEvents::ActorDeath>() && arena->teamData.EnemyTeam()->IsActorAnAlly(actor))
        ++arena->stateData.numVillainDeaths;

    auto& bus = ActorEventManager::Instance();
    bus.UnsubscribeFromDirectEvent<ActorEvents::ActorDeath>(actor, {this, &ArenaTeamMember::OnActorGone});
    bus.UnsubscribeFromDirectEvent<ActorEvents::ActorDiscarded>(actor, {this, &ArenaTeamMember::OnActorGone});
    actor = nullptr;
}

ActorList ArenaTeam::GetAliveMemberActors() const
{
    ActorList alive;
    for (const auto& member : members)
        if (member->IsAlive())
            alive.push_back(member->GetActor());
    return alive;
}

int ArenaTeam::GetAliveMemberCount() const
{
    return static_cast<int>(std::ranges::count_if(members, &ArenaTeamMember::IsAlive));
}

bool ArenaTeam::HasDeadMembers() const
{
    return GetAliveMemberCount() < std::ssize(members);
}

// Living members with the same tag are passed over, and of several fallen ones only the first in
// the list returns. Without a match nothing happens.
void ArenaTeam::Revive(const std::string& actorTag, Vector3 position, float healthShare)
{
    for (const auto& member : members)
        if (!member->IsAlive() && member->ActorTag() == actorTag)
            return member->Revive(position, healthShare);
}

bool ArenaTeam::IsActorAnAlly(const Handle<Actor>& actor) const
{
    // Teams are compared by identity, so an actor of an earlier stage's enemy team is no ally of
    // the present one. An actor without team data belongs to nobody.
    const auto* teamData = actor->Data().TryGet<TeamDataComponent>();
    return teamData && teamData->team.get() == this;
}

bool ArenaTeam::IsActorAnEnemy(const Handle<Actor>& actor) const
{
    return enemyTeam && enemyTeam->IsActorAnAlly(actor);
}

ActorList ArenaTeam::GetAliveEnemies() const
{
    return enemyTeam ? enemyTeam->GetAliveMemberActors() : ActorList();
}

int ArenaTeam::GetAliveEnemyCount() const
{
    return enemyTeam ? enemyTeam->GetAliveMemberCount() : 0;
}

void ArenaTeamData::OnNewStage()
{
    enemyTeam = std::make_shared<ArenaTeam>();
    UpdateEnemyState();
}

void ArenaTeamData::UpdateEnemyState()
{
    // Has to run again whenever a team object is replaced, or the player's team would go on
    // pointing at the old enemy.
    playerTeam->enemyTeam = enemyTeam.get();
    enemyTeam->enemyTeam = playerTeam.get();
}

} // namespace glimmets
