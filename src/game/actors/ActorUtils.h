// Questions about the actors in the arena, and small chores on them. Distances are between the actors' positions, and
// a range includes its edge. An actor without a team has neither allies nor enemies.
#pragma once

#include "game/actors/core/Actor.h"
#include "game/actors/creation/LoadActorContext.h"

namespace glimmets
{
class ActorModel;
} // namespace glimmets

namespace glimmets::ActorUtils
{

// The height at which heroes and villains stand.
inline constexpr float EnforcedGlimmetYValue = 0.01f;

// State and sides. An actor that is gone is not alive.
bool IsActorAlive(const Handle<Actor>& actor);
bool IsActorLockedByStatusEffects(const Handle<Actor>& actor);
bool IsActorPlayerOwned(const Handle<Actor>& actor);
bool IsActorEnemyOwned(const Handle<Actor>& actor);
bool IsActorAnEnemyOf(const Handle<Actor>& actor, const Handle<Actor>& actorToQuery);
// An actor is its own ally.
bool IsActorAnAllyOf(const Handle<Actor>& actor, const Handle<Actor>& actorToQuery);
bool IsBoss(const Handle<Actor>& actor);
bool IsActorGlimmet(const Handle<Actor>& actor);
bool IsGlimmetSupportRole(const Handle<Actor>& actor);
bool IsObstacleDestructible(const Handle<Actor>& obstacle);
bool IsObstacleActorDestructibleInOneHit(const Handle<Actor>& attackingActor, const Handle<Actor>& obstacle);
bool DoesActorHaveElementBonusAgainst(const Handle<Actor>& attacker, const Handle<Actor>& defender);
bool IsActorRigidbodyAsleep(const Handle<Actor>& actor);
bool IsActorAnimationIdle(const Handle<Actor>& actor);
// Whether every unit has come to rest and nothing is in flight.
bool AreAllActorsIdle();

// Lists, of the living unless they say otherwise.
ActorList GetAliveActorsByCategory(ActorCategory category);
ActorList GetDeadActorsByCategory(ActorCategory category);
// Heroes, then villains.
ActorList GetAliveGlimmets();
// Without the actor itself.
ActorList GetAllyActors(const Handle<Actor>& actor);
ActorList GetEnemyActors(const Handle<Actor>& actor);
ActorList GetEnemyConstructs(const Handle<Actor>& actor);
ActorList GetEnemyTeamWithConstructs(const Handle<Actor>& actor);
ActorList GetAllDestructibleObstacles();
// Never the actor itself; the first of several that are equally near.
Handle<Actor> GetClosestActorTo(const Handle<Actor>& actor, const ActorList& groupToQuery);
Handle<Actor> GetClosestAliveEnemyTo(const Handle<Actor>& actor);

// Ranges.
ActorList GetActorsInRangeOf(ActorList possibleActors, Vector3 position, float range);
ActorList GetEnemiesInRangeOf(const Handle<Actor>& actor, Vector3 position, float range);
ActorList GetEnemiesInRangeOf(const Handle<Actor>& actor, float range);
ActorList GetGlimmetsInRangeOf(Vector3 position, float range);
ActorList GetActorsByCategoryInRangeOf(Vector3 position, float range, ActorCategory category);
ActorList GetDestructibleObstaclesWithinRadius(Vector3 position, float radius);
// A range of 0 or less means all allies.
ActorList GetAllyTeamInRangeOf(const Handle<Actor>& actor, float range);

// Nearest first.
void SortActorListByProximity(const Handle<Actor>& actor, ActorList& groupToQuery);
// Cuts the list at the first actor that is out of range.
void TrimActorsOutsideRange(const Handle<Actor>& actor, ActorList& actorsSortedByProximity, float range);
ActorList GetGlimmetsSortedByProximity(const Handle<Actor>& actor);
ActorList GetEnemyTeamSortedByProximity(const Handle<Actor>& actor);
ActorList GetEnemyTeamWithConstructsSortedByProximity(const Handle<Actor>& actor);
ActorList GetAllyTeamSortedByProximity(const Handle<Actor>& actor);
ActorList GetGlimmetsSortedByProximityInRangeOf(const Handle<Actor>& actor, float range);
ActorList GetEnemyTeamSortedByProximityInRangeOf(const Handle<Actor>& actor, float range);
ActorList GetEnemyTeamWithConstructsSortedByProximityInRangeOf(const Handle<Actor>& actor, float range);
ActorList GetAllyTeamSortedByProximityInRangeOf(const Handle<Actor>& actor, float range);

// These ask physics, so they go by colliders, not by positions or by who is alive. Colliders without an actor are
// passed over.
ActorList GetDestructiblesWithinRangeUsingPhysics(Vector3 position, float range);
ActorList GetPowerUpsWithinRangeUsingPhysics(const Handle<Actor>& actor, float range);
ActorList GetEnemiesWithinRangeUsingPhysics(const Handle<Actor>& actor, float range);
ActorList GetEnemiesWithinRangeUsingPhysics(Vector3 position, const Handle<Actor>& actor, float range);
ActorList GetAlliesWithinRangeUsingPhysics(const Handle<Actor>& actor, float range);
ActorList GetObstaclesBetween(const Handle<Actor>& actor, const Handle<Actor>& target, float sphereCastRadius);
// Only lasting obstacles and the source's other enemies are in the way.
bool IsTargetInSight(const Handle<Actor>& source, const Handle<Actor>& target, float radius);
ActorList GetTargetsInSight(ActorList potentialTargets, const Handle<Actor>& sourceActor, float radius);
Handle<Actor> GetTouchSelectedActor(float raycastDistance);
// Strikes, at once, the breakable obstacles that stand where the actor is about to be put down.
void ClearImpedingObstacles(const Handle<Actor>& actor, Vector3 location, BehaviourID behaviourId);

// Turning. An actor with a model turns only that model's pivot.
// One frame of turning at that many degrees a second; true once it has arrived, or cannot turn.
bool InterpolatedLookAt(const Handle<Actor>& actor, Vector3 position, float rotateSpeed);
void LookAtWithConstrainedY(const Handle<Actor>& actor, Vector3 position);
void LookAtWithConstrainedY(const Transform& actorTransform, const ActorModel& actorModel, Vector3 position);
void LookAtClosestEnemy(const Handle<Actor>& actor);

void EnforceGlimmetYValue(const Handle<Actor>& actor);
void EnforceActiveGlimmetsYValue();

// -1 for a category that has no layer of its own.
int TryGetActorDefaultLayer(const Handle<Actor>& actor);
void TrySetActorToDefaultLayer(const Handle<Actor>& actor);
void SetActorToLayer(const Handle<Actor>& actor, int layer);
// With its battle widgets.
void SetActorVisible(const Handle<Actor>& actor, bool show);
bool ShouldShowGlamourShot(const Handle<Actor>& actor);

// Look-ups by tag, for which no actor has to be built.
std::string GetLocalizedName(const std::string& actorTag);
std::string GetLocalizedShortDescription(const std::string& actorTag);
std::string GetLocalizedMediumDescription(const std::string& actorTag);
std::string GetLocalizedLongDescription(const std::string& actorTag);
std::string GetLocalizedElementDescription(const std::string& actorTag);
// Without a level, the first look; without an element, the actor's own.
std::string GetPortraitPath(const std::string& actorTag, std::optional<int> evoLevel, const std::string& element = {});
std::string GetPortraitPath(const ActorData& actorData, std::optional<int> evoLevel, const std::string& element = {});
std::string GetPortraitPath(const std::string& actorTag);
// With a capital: "Fire".
std::string GetHeroElement(const std::string& heroTag);
LoadActorContext GenerateHeroLoadingContext(const std::string& heroTag);
std::vector<std::string> GetAllHeroTagsWithActiveDevStatus();

} // namespace glimmets::ActorUtils
