// Turns a launch into the course that it will take. A calculator owns one path, which each recalculation overwrites.
#pragma once

#include "game/aiming/path/PredictedPath.h"

namespace glimmets
{

class PredictedPathCalculatorBase
{
public:
    using Colliders = PredictedPath::Colliders;

    // An actor that the course must strike by the given segment; a course that does not comes back empty.
    struct RequiredTarget
    {
        Handle<Actor> targetActor;
        int maxAcceptedTargetSegmentIndex;
    };

    virtual ~PredictedPathCalculatorBase() = default;

    const std::shared_ptr<PredictedPath>& RecalculatePredictedPath(const Handle<Actor>& actor, Vector3 direction,
                                                                   float power, const Colliders& collidersToIgnore = {},
                                                                   const std::optional<RequiredTarget>& target = {});
    // The same launch as an earlier path, at another power.
    const std::shared_ptr<PredictedPath>& RecalculatePredictedPath(const Handle<Actor>& actor, float power,
                                                                   PredictedPath maxPath);
    // A path for the caller to keep.
    std::shared_ptr<PredictedPath> GetNewPredictedPathInstance(const Handle<Actor>& actor, Vector3 direction,
                                                               float power, const Colliders& collidersToIgnore = {},
                                                               const std::optional<RequiredTarget>& target = {}) const;

    // What the actor's launches pass through from the start.
    virtual Colliders GetInitialIgnoreList(const Handle<Actor>& /*actor*/) const { return {}; }

    // The nearest thing that would turn the path's ball aside. Confirmation also asks the actor's own body.
    static std::optional<RaycastHit> GetFirstRedirectingHit(const PredictedPath& predictedPath, Vector3 origin,
                                                            Vector3 direction, float distance, float radius,
                                                            bool performSweepConfirmation, LayerMask layerMask);
    static std::optional<RaycastHit> GetFirstRedirectingHit(const PredictedPath& predictedPath, Vector3 start,
                                                            Vector3 end, float radius, bool performSweepConfirmation,
                                                            LayerMask layerMask);
    // A movable actor is knocked away by the first strike, so the rest of the course ignores it.
    static void TryAddHitToIgnoreList(const std::optional<RaycastHit>& hit, Colliders& ignoreList);

protected:
    // These fill in a path that has just been rebuilt.
    virtual void BuildSegments(PredictedPath& path, const std::optional<RequiredTarget>& target) const = 0;
    virtual void BuildSegmentsFromExistingMaxPath(PredictedPath& path, const PredictedPath& maxPath) const;

private:
    std::shared_ptr<PredictedPath> currentPredictedPathInstance = std::make_shared<PredictedPath>();
};

// The radius of an actor's ball as it stands in the arena. Throws for an actor that is no ball.
float BallRadiusOf(const Actor& actor);

} // namespace glimmets
