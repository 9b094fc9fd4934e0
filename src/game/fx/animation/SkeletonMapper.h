#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace glimmets
{

// Attaches a skinned part to another skeleton by the names of its bones.
class SkeletonMapper : public Component
{
public:
    static void Describe(Type<SkeletonMapper>& type);

    // Throws when the skeleton has a name twice or lacks one that the mesh needs.
    void MapSkeletonBonesToSkinnedMesh(SkinnedMeshRenderer& skinnedMesh,
                                       const std::vector<Handle<Transform>>& skeletonBones) const;

    std::string rootBoneName;
    // In the order of the mesh's bones.
    std::vector<std::string> boneNames;
};

} // namespace glimmets
