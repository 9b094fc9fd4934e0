/*
 * Calculate puts the extra targets and the main one into a graph that links those close enough
 * together, and Balance prunes it until the first node is linked to the rest. The point halfway
 * between the farthest pair left becomes the centre, and FindSafeLandingPosition tries it and
 * eight spots around it. If none of the nine will do, the shot is invalid.
 */
#include "game/aiming/shots/JumperDirectShotCalculator.h"

#include "engine/physics/Collider.h"
#include "game/abilities/model/AbilityAttributeSets.h"
#include "game/actors/core/Layer.h"
#include "game/aiming/path/PredictedPathCalculatorBase.h"
#include "game/foundation/helpers/ListSort.h"

namespace glimmets
{

namespace
{

// In steps of one ball and a little room.
constexpr std::array<Vector3, 9> LandingPositionOffsets = {
    {{0, 0, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {-1, 0, 1}, {1, 0, 1}, {-1, 0, -1}, {1, 0, -1}}};
constexpr float landingClearance = 0.1f;

LayerMask LocationObstructionMask()
{
    return Layer::Wall.Mask() | Layer::Obstacle.Mask() | Layer::GlimmetMask();
}

} // namespace

ShotCalculationResult JumperDirectShotCalculator::Calculate(const Shot& shot) const
{
    const AbilityAttributeSet& ability = shot.abilityXml;
    const float range = ability.UsageType() == EAbilityUsageType::Launch ? ability.LaunchData().range
                                                                         : ability.TargetingData().maxRange;
    ActorList targets = shot.extraTargets;
    targets.emplace_back(shot.target);
    // Two targets closer than twice the range both lie within range of the point halfway between
    // them: with a range of 3, two that stand 5 apart are each 2.5 from it.
    TargetGraph graph(targets, 2 * range);
    graph.Balance();

    const std::optional<Vector3> landing = FindSafeLandingPosition(shot, range, graph.GetCentroid());
    if (!landing)
        return ShotCalculationResult::Invalid();
    return {*landing, Vector3::Distance(shot.From(), *landing)};
}

std::optional<Vector3> JumperDirectShotCalculator::FindSafeLandingPosition(const Shot& shot, float range,
                                                                           Vector3 centre)
{
    const float radius = BallRadiusOf(shot.attacker);
    for (const Vector3 offset : LandingPositionOffsets)
    {
        // With a radius of 0.5 one step is 1.1. The offsets run from the centre to the sides and
        // then the corners, so the first spot that passes is also among the nearest.
        const Vector3 candidate = centre + offset * (2 * radius + landingClearance);
        // The range is checked against the main target, which may itself have been pruned from the
        // graph.
        if ((candidate - shot.To()).SqrMagnitude() > range * range)
            continue;
        const auto inTheWay = Physics::OverlapSphere(candidate, radius, LocationObstructionMask(), Triggers::Ignore);
        // The attacker's own collider does not block a spot if it is the only one there.
        if (inTheWay.empty() || (inTheWay.size() == 1 && &inTheWay[0]->GetObject() == &shot.attacker.GetObject()))
            return candidate;
    }
    return std::nullopt;
}

JumperDirectShotCalculator::TargetGraph::TargetGraph(const ActorList& targets, float distanceThreshold)
{
    if (targets.empty())
        throw ArgumentError("A landing needs a target");
    for (const Handle<Actor>& target : targets)
        nodes.push_back({target, target->GetTransform().Position(), {}});
    BuildEdges(distanceThreshold * distanceThreshold);
    ListSort(nodes, [](const TargetNode& a, const TargetNode& b) { return a.EdgeCount() > b.EdgeCount(); });
}

void JumperDirectShotCalculator::TargetGraph::BuildEdges(float sqrDistanceThreshold)
{
    for (size_t i = 0; i < nodes.size(); ++i)
        for (size_t j = i + 1; j < nodes.size(); ++j)
            TryAddEdgeBetween(nodes[i], nodes[j], sqrDistanceThreshold);
}

void JumperDirectShotCalculator::TargetGraph::TryAddEdgeBetween(TargetNode& a, TargetNode& b,
                                                                float sqrDistanceThreshold)
{
    if ((a.position - b.position).SqrMagnitude() >= sqrDistanceThreshold)
        return;
    a.edges.push_back(b.target);
    b.edges.push_back(a.target);
}

void JumperDirectShotCalculator::TargetGraph::Balance()
{
    // If A is linked to B and C while D stands alone, A has 2 links among 4 nodes, so D goes; 2
    // links among 3 nodes then end the loop. A single node with no links also counts as balanced,
    // so the list does not run empty.
    while (!IsBalanced())
        PopNode();
}

void JumperDirectShotCalculator::TargetGraph::PopNode()
{
    // Copied before the pop destroys the node. Its links must go as well, or the first node would
    // still count a target that has left.
    const Handle<Actor> dropped = nodes.back().target;
    nodes.pop_back();
    for (TargetNode& node : nodes)
        std::erase(node.edges, dropped);
}

Vector3 JumperDirectShotCalculator::TargetGraph::GetCentroid() const
{
    Vector3 first = nodes.front().position;
    // Starting with the same point twice makes a lone target its own centre. Targets at 0, 1 and 4
    // on a line give 2, not their average.
    Vector3 second = first;
    for (size_t i = 0; i < nodes.size(); ++i)
        for (size_t j = i + 1; j < nodes.size(); ++j)
            if ((nodes[i].position - nodes[j].position).SqrMagnitude() > (first - second).SqrMagnitude())
                std::tie(first, second) = std::pair(nodes[i].position, nodes[j].position);
    return (first + second) / 2;
}

} // namespace glimmets
