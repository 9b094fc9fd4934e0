/*
 * Draws the owner's path as a textured ribbon, on top of the colliders that the base class lays.
 * Each frame AddPointsByDirection adds the stretch from the last turn to the owner, rebuilds the
 * whole mesh, and keeps the stretch in pathSegments only if the owner has turned. The base method
 * then moves the turn point and the previous direction on, so it must run last. The finished
 * ribbon stays until the next StartTrail clears the mesh.
 */
#include "game/fx/effects/trails/TrailRenderSoloBehaviour.h"

#include "engine/render/MeshRenderer.h"
#include "game/actors/core/Actor.h"
#include "game/actors/core/Layer.h"

namespace glimmets
{

namespace
{

// The outer parts of the texture, 0 to 0.45 and 0.55 to 1, go to the end caps, and the strip
// between them is stretched over the rest.
constexpr float trailUVStart = 0.45f;
constexpr float trailUVEnd = 0.55f;
// A turn sharper than this would make a mitre run away.
constexpr float reversalCosine = -0.85f;

struct Edge
{
    Vector3 left;
    Vector3 right;

    static Edge Around(Vector3 middle, Vector3 side) { return {middle + side, middle - side}; }
};

// Each quad has four vertices of its own, because the same point at a joint has a u of 0.55 in one
// segment and 0.45 in the next.
void AddQuad(Mesh::Geometry& ribbon, const Edge& nearEdge, float nearU, const Edge& farEdge, float farU)
{
    const auto first = static_cast<std::uint32_t>(ribbon.vertices.size());
    ribbon.vertices.insert(ribbon.vertices.end(), {{nearEdge.left, {nearU, 1}},
                                                   {nearEdge.right, {nearU, 0}},
                                                   {farEdge.left, {farU, 1}},
                                                   {farEdge.right, {farU, 0}}});
    for (const std::uint32_t corner : {0, 2, 1, 2, 3, 1})
        ribbon.indices.push_back(first + corner);
}

Vector3 LeftOf(Vector3 direction)
{
    return Quaternion::AngleAxis(-90, Vector3::up) * direction;
}

} // namespace

REGISTER_TYPE(TrailRenderSoloBehaviour, TrailSoloBehaviour);

void TrailRenderSoloBehaviour::Initialize(const Handle<Actor>& actor)
{
    TrailSoloBehaviour::Initialize(actor);
    // At the world's origin, so that the ribbon's vertices are world positions.
    GetObject().SetLayer(Layer::Trail.Value());
    GetTransform().SetParent(actor->GetTransform());
    // The base call has put the object at another height, so the pose is set again, after the
    // parenting, to hold in world space.
    GetTransform().SetPosition(Vector3::zero);
    GetTransform().SetRotation(Quaternion::identity);
    currentTrailHeight = heightStep;
}

void TrailRenderSoloBehaviour::StartTrail(const Handle<Actor>& trailOwner)
{
    trailMesh.Clear();
    GetComponent<MeshRenderer>()->SetSharedMesh(trailMesh);
    TrailSoloBehaviour::StartTrail(trailOwner);
}

void TrailRenderSoloBehaviour::CleanupTrail()
{
    TrailSoloBehaviour::CleanupTrail();
    pathSegments.clear();
    currentTrailHeight = heightStep;
}

void TrailRenderSoloBehaviour::AddPointsByDirection()
{
    const Vector3 lift = Vector3::up * currentTrailHeight;
    const bool hasTurned = OwnerDirection() != prevDirection;
    // On a turn the end is raised by one step, to the height at which the next segment starts: the
    // first runs from 0.001 to 0.002.
    pathSegments.emplace_back(mostRecentTriggerPoint + lift,
                              OwnerPosition() + lift + Vector3::up * (hasTurned ? heightStep : 0));
    trailMesh.SetGeometry(BuildRibbon(pathSegments));
    if (hasTurned)
        currentTrailHeight += heightStep;
    else
        pathSegments.pop_back();
    TrailSoloBehaviour::AddPointsByDirection();
}

// Walks the path with `running` as the edge from which the next quad starts. An empty list gives
// empty geometry.
Mesh::Geometry TrailRenderSoloBehaviour::BuildRibbon(const std::vector<PathSegment>& segments)
{
    Mesh::Geometry ribbon;
    Edge running;
    for (size_t i = 0; i < segments.size(); ++i)
    {
        const PathSegment& segment = segments[i];
        const Vector3 side = LeftOf(segment.dir) * trailWidth;
        // A single segment of length 2 has two caps of 0.35 and a middle of 1.3. The min keeps a
        // cap from being longer than its segment.
        const Vector3 cap = segment.dir * std::min(trailWidth, segment.length);
        if (i == 0)
        {
            running = Edge::Around(segment.Start() + cap, side);
            AddQuad(ribbon, Edge::Around(segment.Start(), side), 0, running, trailUVStart);
        }
        if (i + 1 == segments.size())
        {
            const Edge capStart = Edge::Around(segment.End() - cap, side);
            AddQuad(ribbon, running, trailUVStart, capStart, trailUVEnd);
            AddQuad(ribbon, capStart, trailUVEnd, Edge::Around(segment.End(), side), 1);
            break;
        }

        // A mitre lies on the corner's bisector, far enough out to keep both segments their width.
        const float cosine = Vector3::Dot(segment.dir, segments[i + 1].dir);
        const bool reverses = cosine < reversalCosine;
        // At a right angle the cosine is 0 and the offset is the sum of both sides, 0.35 * 1.414 =
        // 0.495 long; straight on, it is just `side`. At a cosine of -0.85 it would reach 1.28, so
        // sharper turns end square instead.
        const Edge joint = Edge::Around(
            segment.End(), reverses ? side : (side + LeftOf(segments[i + 1].dir) * trailWidth) / (1 + cosine));
        AddQuad(ribbon, running, trailUVStart, joint, trailUVEnd);
        // After a reversal the next segment's left is this one's right, so the edge is swapped to
        // keep the next quad from twisting.
        running = reverses ? Edge{joint.right, joint.left} : joint;
    }
    return ribbon;
}

} // namespace glimmets
