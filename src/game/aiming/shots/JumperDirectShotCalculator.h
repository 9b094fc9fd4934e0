// Picks the spot for a jump or an area ability: the middle of the largest group of targets that one landing covers,
// moved to the nearest place where the jumper fits. Its power is the distance to that spot.
#pragma once

#include "game/aiming/shots/ShotCalculatorBase.h"

namespace glimmets
{

class JumperDirectShotCalculator : public ShotCalculatorBase
{
public:
    // Targets, linked where one landing could cover both. The best linked comes first.
    class TargetGraph
    {
    public:
        TargetGraph(const ActorList& targets, float distanceThreshold);

        // Drops the loneliest targets until the first is linked to all that remain.
        void Balance();
        // Halfway between the two that lie farthest apart.
        Vector3 GetCentroid() const;

    private:
        struct TargetNode
        {
            size_t EdgeCount() const { return edges.size(); }

            Handle<Actor> target;
            Vector3 position;
            ActorList edges;
        };

        bool IsBalanced() const { return nodes.front().EdgeCount() + 1 == nodes.size(); }
        void BuildEdges(float sqrDistanceThreshold);
        static void TryAddEdgeBetween(TargetNode& a, TargetNode& b, float sqrDistanceThreshold);
        void PopNode();

        std::vector<TargetNode> nodes;
    };

private:
    ShotCalculationResult Calculate(const Shot& shot) const override;
    static std::optional<Vector3> FindSafeLandingPosition(const Shot& shot, float range, Vector3 centre);
};

} // namespace glimmets
