#pragma once

#include "engine/core/Matrix4.h"
#include "engine/render/Renderer.h"

namespace engine
{

class Mesh;
class Transform;

/// Draws a mesh. Where the mesh has bones they are the objects of those names below this one, and a bone that is
/// missing is this object itself.
class MeshRenderer : public Renderer
{
public:
    static void Describe(Type<MeshRenderer>& type);

    void Draw(DrawList& list) override;
    Bounds GetBounds() const override;

    Handle<Mesh> SharedMesh() const { return mesh; }
    void SetSharedMesh(Handle<Mesh> value);

    /// Drawn instead while the mesh is small on the screen. It has the same bones; setting another mesh drops it.
    Handle<Mesh> coarseMesh;
    /// Multiplies the material's colour, without the cost of a copy of the material.
    Color color{1, 1, 1, 1};

protected:
    /// Looks for the mesh's bones by name at and below `skeleton`.
    void FindBones(Transform& skeleton) const;

    mutable std::vector<Handle<Transform>> bones;

private:
    std::vector<Matrix4> BoneMatrices() const;

    Handle<Mesh> mesh;
};

/// A mesh renderer that is moved by a skeleton outside itself, such as the body of an assembled character.
class SkinnedMeshRenderer : public MeshRenderer
{
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    /// One for each bone of the mesh, in its order.
    void SetBones(std::vector<Handle<Transform>> value) { bones = std::move(value); }
    /// Takes the bones of the mesh's names from another skeleton.
    void Rebind(Transform& skeleton) { FindBones(skeleton); }

    Handle<Transform> rootBone;
};

} // namespace engine
