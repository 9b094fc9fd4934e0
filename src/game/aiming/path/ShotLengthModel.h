// How far a launch rolls for its power, and the reverse. It replays the drag ramp of LaunchRollHelper in fixed steps;
// the reverse is a search on a coarse grid of distances, whose answers are remembered per drag time.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class Actor;

namespace ShotLengthModel
{

inline constexpr float powerPredictionGranularity = 0.2f;

float GetShotLengthFromPower(const Actor& actor, float power);
float GetShotLengthFromPower(float power, float timeToReachMaxDrag, bool cacheResults);
// What is left of the roll after a contact that the ball meets with lengthLeft still to go, and after which it keeps
// keptSpeed of its speed.
float GetShotLengthAfterContact(const Actor& actor, float power, float lengthLeft, float keptSpeed);

// Down to the grid, and never below its first step.
float RoundDistance(float distance);

float GetPowerFromShotLength(float shotLength, const Actor& actor);
float GetPowerFromShotLength(float shotLength, std::string_view glimmetType, std::string_view glimmetRole);
float DeterminePowerFromDistance(float distance, float timeToReachMaxDrag, float maxPower);

// Once per run: has the answers for the common classes and roles worked out in spare frame time.
void StartBackgroundTasks();

} // namespace ShotLengthModel

} // namespace glimmets
