// The state of a volley, shared by the reaction that fires it and the animation that paces it.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class BlasterReactionData
{
public:
    // Picks the next point to aim at.
    using DetermineTargetDelegate = Delegate<std::optional<Vector3>()>;

    BlasterReactionData() = default;
    BlasterReactionData(DetermineTargetDelegate determineTarget, int maxShotCount)
        : determineTarget(std::move(determineTarget)), maxShotCount(maxShotCount)
    {
    }

    int RemainingShots() const { return remainingShots; }
    // Empty when there is nothing to shoot at.
    const std::optional<Vector3>& Target() const { return target; }

    void ResetRemainingShots() { remainingShots = maxShotCount; }
    void DecrementShots() { --remainingShots; }
    void TryAcquireTarget() { target = determineTarget(); }
    void ClearTarget() { target.reset(); }

private:
    DetermineTargetDelegate determineTarget;
    int maxShotCount = 0;
    int remainingShots = 0;
    std::optional<Vector3> target;
};

// The data component of an ability that fires volleys.
class IBlasterReactionDataProvider
{
public:
    virtual ~IBlasterReactionDataProvider() = default;
    BlasterReactionData& BlasterData() { return blasterData; }

protected:
    BlasterReactionData blasterData;
};

} // namespace glimmets
