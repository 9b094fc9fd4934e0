// A trail that also draws its path as a flat ribbon. The ends of the texture cap it, and the middle is stretched along
// it.
#pragma once

#include "engine/render/Mesh.h"
#include "game/aiming/path/PathSegment.h"
#include "game/fx/effects/trails/TrailSoloBehaviour.h"

namespace glimmets
{

class TrailRenderSoloBehaviour : public TrailSoloBehaviour
{
public:
    void Initialize(const Handle<Actor>& actor) override;
    void StartTrail(const Handle<Actor>& trailOwner) override;
    void CleanupTrail() override;

    static Mesh::Geometry BuildRibbon(const std::vector<PathSegment>& segments);

private:
    // Each segment lies this much above the last, so that crossings do not flicker.
    static constexpr float heightStep = 0.001f;

    bool AttachToActor() const override { return false; }
    void AddPointsByDirection() override;

    Mesh trailMesh;
    // Without the one that is still growing.
    std::vector<PathSegment> pathSegments;
    float currentTrailHeight = heightStep;
};

} // namespace glimmets
