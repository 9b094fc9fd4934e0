/*
 * Each Calculate turns a shot into a point to aim at, a launch power and a verdict. The rolling
 * shooter gets its power from ShotLengthModel, and the smackers use the attacker's maximum.
 * SmackerShotCalculator alone tests courses, by recalculating the attacker's predicted path for
 * one angle after another. The stationary kinds launch with power 0.
 */
#include "game/aiming/shots/ShotCalculators.h"

#include "game/abilities/model/AbilityAttributeSets.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/units/ActorDefaultSettings.h"
#include "game/aiming/ai/AIDataComponent.h"
#include "game/aiming/launch/LaunchDataComponent.h"
#include "game/aiming/path/ShotLengthModel.h"
#include "game/data/Database.h"

namespace glimmets
{

namespace
{

// A slightly glancing blow comes first: it carries on into more bounces.
constexpr std::array<float, 23> ShotAngles = {-2.5f, 2.5f, 0,  -5,  5,  -10, 10, -15, 15, -20, 20, -25,
                                              25,    -30,  30, -45, 45, -60, 60, -75, 75, -90, 90};
constexpr int bouncesWithoutProfile = 4;
constexpr float sightRadius = 0.25f;

float MaxPowerOf(const Actor& actor)
{
    return Database::Instance().GetItem<ActorDefaultSettings>().maxPowerSettings.GetMaxPower(actor);
}

bool ReachesTargetSafely(const PredictedPath& path, const Actor& target, int maxBounces)
{
    // With 4 bounces allowed, up to five segments are looked at, since the first comes before any
    // bounce. The target is tested before the barrel, so a barrel that is itself the target counts
    // as reached. An empty path fails.
    for (int i = 0; i < std::ssize(path.segments) && i <= maxBounces; ++i)
    {
        const Handle<Actor>& struck = path.segments[i].CollisionActor();
        if (struck == &target)
            return true;
        if (struck && struck->Tag().starts_with("hazard_barrel"))
            return false;
    }
    return false;
}

} // namespace

ShotCalculationResult ShooterDirectShotCalculator::Calculate(const Shot& shot) const
{
    const float distance = Vector3::Distance(shot.From(), shot.To());
    // Stops 2 short of the target, or halfway when it is nearer than 4: a distance of 10 asks for
    // a roll of 8, and a distance of 3 for 1.5.
    return {shot.To(), ShotLengthModel::GetPowerFromShotLength(std::max(0.5f * distance, distance - 2), shot.attacker)};
}

ShotCalculationResult SmackerDirectShotCalculator::Calculate(const Shot& shot) const
{
    return {shot.To(), MaxPowerOf(shot.attacker)};
}

ShotCalculationResult SmackerShotCalculator::Calculate(const Shot& shot) const
{
    const float maxPower = MaxPowerOf(shot.attacker);
    const ActorAIProfile* profile = shot.attacker.Data().Get<AIDataComponent>().Profile();
    const int maxBounces = profile ? profile->MaxBouncesAllowed() : bouncesWithoutProfile;
    const auto& launchData = shot.attacker.Data().Get<LaunchDataComponent>();

    for (const float angle : ShotAngles)
    {
        // Turned about the vertical axis and flattened, so a height difference between the two
        // actors does not tilt the launch.
        const Vector3 direction = (Quaternion::AngleAxis(angle, Vector3::up) * (shot.To() - shot.From())).WithY(0);
        // The path belongs to the calculator and the next angle overwrites it, so the result must
        // be copied out before the loop goes on. A course that misses the target within the
        // allowed bounces comes back empty.
        const PredictedPath& path = *launchData.PredictedPathCalculator().RecalculatePredictedPath(
            shot.attacker, direction, maxPower, launchData.PredictedPathIgnoreList(), {{shot.target, maxBounces}});
        if (ReachesTargetSafely(path, shot.target, maxBounces))
            return {path.startingPosition + path.startingDirection, path.startingPower};
    }
    return ShotCalculationResult::Invalid();
}

ShotCalculationResult StationaryBlasterShotCalculator::Calculate(const Shot& shot) const
{
    return {shot.To(), 0, ActorUtils::IsTargetInSight(shot.attacker, shot.target, sightRadius)};
}

ShotCalculationResult StationaryAOEShotCalculator::Calculate(const Shot& shot) const
{
    const float range = shot.abilityXml.LaunchData().range;
    // Aims at the attacker's own position. A target exactly at the range is already out of reach.
    return {shot.From(), 0, (shot.To() - shot.From()).SqrMagnitude() < range * range};
}

} // namespace glimmets
