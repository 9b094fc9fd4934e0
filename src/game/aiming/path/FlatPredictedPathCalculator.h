// Predicts launches that roll over the floor and bounce, for as far as ShotLengthModel says their power carries.
#pragma once

#include "game/aiming/path/PredictedPathCalculatorBase.h"

namespace glimmets
{

class FlatPredictedPathCalculator : public PredictedPathCalculatorBase
{
public:
    static constexpr float MinShotLength = 0.0001f;
    // A path stops growing once it has more than this.
    static constexpr int MaxNumberOfSegments = 100;

    FlatPredictedPathCalculator();

private:
    void BuildSegments(PredictedPath& path, const std::optional<RequiredTarget>& target) const override;
    void BuildSegmentsFromExistingMaxPath(PredictedPath& path, const PredictedPath& maxPath) const override;

    static PredictedPathSegment CastSegment(const PredictedPath& path, Vector3 origin, Vector3 direction,
                                            float distance);
    static Vector3 GetCurrentDirection(const std::vector<PredictedPathSegment>& segments);
    static PredictedPathSegment CreateSegment(Vector3 origin, Vector3 direction, float distance, float radius,
                                              const std::optional<RaycastHit>& hit);
};

// Rolls straight through the obstacles that one more hit destroys.
class SmashThroughObstacleFlatPredictedPathCalculator : public FlatPredictedPathCalculator
{
public:
    Colliders GetInitialIgnoreList(const Handle<Actor>& actor) const override;
};

} // namespace glimmets
