/*
 * Steps a simulated ball forward until it rests to learn how far a power carries it, and bisects
 * over powers for the reverse. Both directions meet in two caches keyed by drag time: a simulation
 * run with caching on records its distance by power and its power by rounded distance, so the
 * probes of one search also serve later ones. Low-priority tasks fill these caches ahead of need
 * by asking for a row of distances.
 */
#include "game/aiming/path/ShotLengthModel.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/actors/core/Actor.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"
#include "game/foundation/BackgroundTaskManager.h"

namespace glimmets
{

namespace ShotLengthModel
{

namespace
{

struct Caches
{
    // Drag time, then rounded distance, then power. Several powers can share one grid step; the
    // first one found stays, since emplace does not overwrite.
    std::map<float, std::map<float, float>> dragTimeToDistanceToPower;
    std::map<float, std::map<float, float>> dragTimeToPowerToDistance;
    bool backgroundTasksStarted = false;
};
RunState<Caches> caches;

const ActorDefaultSettings::MaxPowerTuning& MaxPowers()
{
    return Database::Instance().GetItem<ActorDefaultSettings>().maxPowerSettings;
}

// A launch's roll in fixed steps, under the drag that builds up from nothing at the push.
class Roll
{
public:
    Roll(float power, float timeToReachMaxDrag) : speed(power)
    {
        const auto& tuning = Database::Instance().GetItem<GlimmetCombatSettings>().powerTuning;
        maxDrag = tuning.GLOBAL_PHYSICS_DRAG;
        if (maxDrag <= 0)
            throw InvalidOperationError("Without drag a launch never ends");
        // The drag added per step. With a step of 0.02 and a drag time of 1, drag is full after
        // fifty steps.
        dragGain = Time::fixedDeltaTime * maxDrag / timeToReachMaxDrag;
        // ActorPhysics stops a slow ball before physics would.
        restingSpeed = std::max(Physics::SleepThreshold(), tuning.minimumSpeed);
    }

    // Rolls on until the ball rests or has covered the given distance, and answers the distance covered.
    float RollTo(float until = std::numeric_limits<float>::infinity())
    {
        // Speed, drag and distance stay in the object, so a second call carries on where the first
        // stopped. The answer can pass the wanted distance by part of a step, and is 0 for a power
        // at or below the resting speed.
        const float step = Time::fixedDeltaTime;
        while (speed > restingSpeed && distance < until)
        {
            drag = Math::MoveTowards(drag, maxDrag, dragGain);
            speed *= Math::Clamp01(1 - step * drag);
            distance += step * speed;
        }
        return distance;
    }

    void SlowBy(float keptSpeed) { speed *= keptSpeed; }

private:
    float maxDrag = 0;
    float dragGain = 0;
    float restingSpeed = 0;
    float speed = 0;
    float drag = 0;
    float distance = 0;
};

float Simulate(float speed, float timeToReachMaxDrag)
{
    return Roll(speed, timeToReachMaxDrag).RollTo();
}

// Asks for every grid distance that one class and role can reach, a few at a time.
class LoadDistanceToPowerCacheTask : public BackgroundTaskManager::Task
{
public:
    LoadDistanceToPowerCacheTask(std::string_view glimmetType, std::string_view glimmetRole)
        : Task(EPriority::Low), glimmetType(glimmetType), glimmetRole(glimmetRole)
    {
    }

    // The first call also measures the farthest reach, which bounds the work. The result turns
    // true once the grid has been walked up to it.
    bool Update() override
    {
        if (!maxDistance)
            LoadData();
        return PrepareCache();
    }

private:
    static constexpr int maxIterationsPerUpdate = 5;

    void LoadData()
    {
        maxDistance = GetShotLengthFromPower(MaxPowers().GetMaxPower(glimmetType, glimmetRole),
                                             MaxPowers().GetDragTime(glimmetType, glimmetRole), true);
    }

    bool PrepareCache()
    {
        // Index 0 asks for 0.2 to 1.0, and the next update starts at index 5 with 1.2. Working
        // from the index keeps rounding errors from piling up across updates.
        float shotLength = static_cast<float>(iterationIndex) * powerPredictionGranularity + powerPredictionGranularity;
        for (int i = 0; i < maxIterationsPerUpdate && shotLength < *maxDistance; ++i)
        {
            // The answer is dropped: the call is made for the cache entries that its search leaves
            // behind.
            GetPowerFromShotLength(shotLength, glimmetType, glimmetRole);
            shotLength += powerPredictionGranularity;
        }
        iterationIndex += maxIterationsPerUpdate;
        return shotLength >= *maxDistance;
    }

    std::string glimmetType;
    std::string glimmetRole;
    std::optional<float> maxDistance;
    int iterationIndex = 0;
};

} // namespace

float GetShotLengthFromPower(const Actor& actor, float power)
{
    return GetShotLengthFromPower(power, MaxPowers().GetDragTime(actor), false);
}

float GetShotLengthFromPower(float power, float timeToReachMaxDrag, bool cacheResults)
{
    if (!cacheResults)
        return Simulate(power, timeToReachMaxDrag);
    std::map<float, float>& distances = caches->dragTimeToPowerToDistance[timeToReachMaxDrag];
    if (const auto known = distances.find(power); known != distances.end())
        return known->second;
    const float distance = Simulate(power, timeToReachMaxDrag);
    distances.emplace(power, distance);
    caches->dragTimeToDistanceToPower[timeToReachMaxDrag].emplace(RoundDistance(distance), power);
    return distance;
}

float GetShotLengthAfterContact(const Actor& actor, float power, float lengthLeft, float keptSpeed)
{
    Roll roll(power, MaxPowers().GetDragTime(actor));
    // A copy rolls to rest to find the full length, which leaves the original at the push. If that
    // length is 10 and 4 are left, the original rolls to the first step at or past 6, is slowed
    // there, and goes on under the drag it has built up.
    const float shotLength = Roll(roll).RollTo();
    const float contact = roll.RollTo(shotLength - lengthLeft);
    roll.SlowBy(keptSpeed);
    return roll.RollTo() - contact;
}

float RoundDistance(float distance)
{
    // 1.5 becomes 1.4, and 0.13 becomes 0.2 rather than 0.
    return std::max(distance - std::fmod(distance, powerPredictionGranularity), powerPredictionGranularity);
}

float GetPowerFromShotLength(float shotLength, const Actor& actor)
{
    const GlimmetAttributeSet& glimmet = actor.Data().Get<GlimmetDataComponent>().Xml();
    return GetPowerFromShotLength(shotLength, glimmet.type, glimmet.role);
}

float GetPowerFromShotLength(float shotLength, std::string_view glimmetType, std::string_view glimmetRole)
{
    const float dragTime = MaxPowers().GetDragTime(glimmetType, glimmetRole);
    const float distance = RoundDistance(shotLength);
    const std::map<float, float>& powers = caches->dragTimeToDistanceToPower[dragTime];
    if (const auto known = powers.find(distance); known != powers.end())
        return known->second;
    return DeterminePowerFromDistance(distance, dragTime, MaxPowers().GetMaxPower(glimmetType, glimmetRole));
}

float DeterminePowerFromDistance(float distance, float timeToReachMaxDrag, float maxPower)
{
    const float wanted = RoundDistance(distance);
    if (wanted >= GetShotLengthFromPower(maxPower, timeToReachMaxDrag, true))
        return maxPower;
    float low = 0.01f;
    float high = maxPower;
    // Bisection, which relies on a stronger push not rolling less far. With a maximum of 20 the
    // first probe is 10.005, and if that goes too far the next is 5.0075. When no probe lands on
    // the wanted grid step, the loop ends once the midpoint equals one of its bounds, because no
    // float is left between them.
    while (true)
    {
        const float power = (high + low) * 0.5f;
        const float reached = RoundDistance(GetShotLengthFromPower(power, timeToReachMaxDrag, true));
        if (reached == wanted || power == low || power == high)
            return power;
        (reached > wanted ? high : low) = power;
    }
}

void StartBackgroundTasks()
{
    // Sets the flag and tests its old value at once, so a second call queues nothing.
    if (std::exchange(caches->backgroundTasksStarted, true))
        return;
    using Types = GlimmetDataComponent::Types;
    using Roles = GlimmetDataComponent::Roles;
    constexpr std::array applicableGlimmetTypes = {Types::Smacker, Types::Blaster, Types::Strafer};
    constexpr std::array applicableGlimmetRoles = {Roles::Attacker, Roles::Defender, Roles::Bruiser};
    for (const std::string_view type : applicableGlimmetTypes)
        for (const std::string_view role : applicableGlimmetRoles)
            BackgroundTaskManager::Instance().EnqueueTask(std::make_shared<LoadDistanceToPowerCacheTask>(type, role));
}

} // namespace ShotLengthModel

} // namespace glimmets
