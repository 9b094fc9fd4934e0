// What the animation states need to know of the rest of the game. Each answers no, or nothing, for an actor or a
// moment that lacks what is asked about.
#pragma once

#include "game/actors/core/Actor.h"
#include "game/fx/animation/AnimStateID.h"

namespace glimmets
{
class ActorModel;
class BlasterReactionData;
class SelectedAbilityDataComponent;
} // namespace glimmets

namespace glimmets::AnimationQueries
{

float LaunchPower(const Actor& actor);
// Selected, and being pulled back.
bool IsWindingUp(const Actor& actor);
// The first thing on the path that the player is aiming along.
bool IsTargeted(const Actor& actor);
bool IsFrozen(const Actor& actor);
bool IsHeavilyInjured(const Actor& actor);
// Whether the battle is over and the actor's side has won it.
bool WonBattle(const Handle<Actor>& actor);

struct Shot
{
    Vector3 positionToAimAt;
    bool isValid = false;
};
// The shot that the actor's brain means to take.
std::optional<Shot> PlannedShot(const Actor& actor);
bool FailedToFindShot(const Actor& actor);

const SelectedAbilityDataComponent* AbilitySelection(const Actor& actor);
bool IsPrimaryAbilitySelected(const Actor& actor);
// PrimaryTriggeredAbility or SecondaryTriggeredAbility.
AnimStateID SelectedAbilityState(const Actor& actor);
bool DoesSelectedAbilityMoveAttacker(const Actor& actor);
// The volley of the selected ability; for an actor that selects none, of its default ability.
const BlasterReactionData* CurrentVolley(const Actor& actor);
// Whether the default ability is up and has something to shoot at.
bool HasBasicAttackTarget(const Actor& actor);

// What the hero upgrade screen wants its hero to do: Idle, StarUp or EvoUp, or NONE while it swaps the evolved model
// in, which an evolution under way plays on through and a resting hero does not answer. Nothing while that screen is
// not at work.
std::optional<AnimStateID> UpgradeRequest();

// Null for an actor that shows a single template.
ActorModel* ModelOf(const Actor& actor);

} // namespace glimmets::AnimationQueries
