/*
 * Draws a mesh, or its coarse version, placed by one world matrix for each bone. Draw and
 * GetBounds both take their matrices from BoneMatrices, so the box fits the placed mesh. The bones
 * are found by name when they are first needed and kept; giving the renderer a mesh empties the
 * list, and a list whose length differs from the mesh's makes BoneMatrices search again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{

bool LooksSmall(const Matrix4& localToWorld, const Camera& camera)
{
    constexpr float smallPixelsPerUnit = 120;
    const Vector3 origin = localToWorld.Column(3);
    // The length of the x axis stands for the whole scale: at scale 2 the second point lies two
    // units up the camera, and the mesh counts as small if the two points are less than 120 pixels
    // apart on the screen.
    const Vector3 oneUnitUp = origin + camera.GetTransform().Up() * localToWorld.Column(0).Magnitude();
    return camera.WorldToScreenPoint(oneUnitUp).y - camera.WorldToScreenPoint(origin).y < smallPixelsPerUnit;
}

} // namespace

REGISTER_TYPE(MeshRenderer, Renderer);
REGISTER_TYPE(SkinnedMeshRenderer, MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type)
{
    type.Property("mesh", &MeshRenderer::SharedMesh, &MeshRenderer::SetSharedMesh);
    type.OptionalField("coarseMesh", &MeshRenderer::coarseMesh);
    type.Field("color", &MeshRenderer::color);
}

void MeshRenderer::Draw(DrawList& list)
{
    if (!mesh || color.a <= 0)
        return;
    static const Shader& plain = Shader::Get("Toon");
    list.place.tint = list.place.tint * color;
    const std::vector<Matrix4> matrices = BoneMatrices();
    const bool coarse = coarseMesh && LooksSmall(matrices.front(), list.GetCamera());
    list.AddMesh({SharedMaterial().Get(), &plain}, coarse ? *coarseMesh : *mesh, matrices);
}

Bounds MeshRenderer::GetBounds() const
{
    return mesh ? mesh->PlacedBounds(BoneMatrices()) : Renderer::GetBounds();
}

void MeshRenderer::SetSharedMesh(Handle<Mesh> value)
{
    // A first mesh leaves coarseMesh alone, so the two may be set in either order.
    if (mesh && mesh != value)
        coarseMesh = nullptr;
    mesh = value;
    bones.clear();
}

void MeshRenderer::FindBones(Transform& skeleton) const
{
    bones.clear();
    if (!mesh)
        return;
    for (const std::string& name : mesh->Bones())
    {
        const Handle<SceneObject> bone =
            name == skeleton.Name() ? Handle(skeleton.GetObject()) : skeleton.GetObject().FindDescendant(name);
        // A bone that is not found still takes its place in the list, because positions here must
        // match the mesh's bone indices.
        bones.emplace_back(bone ? &bone->GetTransform() : nullptr);
    }
}

// Needs a mesh; both callers check for one first.
std::vector<Matrix4> MeshRenderer::BoneMatrices() const
{
    if (bones.size() != mesh->Bones().size())
        FindBones(GetTransform());
    // Every matrix starts as this object's own, which is what a missing bone or a mesh without
    // bones is left with.
    std::vector<Matrix4> matrices(mesh->MatrixCount(), GetTransform().LocalToWorld());
    for (std::size_t index = 0; index < bones.size(); ++index)
    {
        const Transform* bone = bones[index].Get();
        if (!bone)
            continue;
        // Switching a bone off hides what it carries.
        const bool hidden = !bone->GetObject().ActiveInHierarchy() && GetObject().ActiveInHierarchy();
        // A scale of zero draws all the bone's vertices together into one point. If this object is
        // inactive too, the bone keeps its real matrix.
        matrices[index] = hidden ? Matrix4::TRS(bone->Position(), {}, Vector3::zero) : bone->LocalToWorld();
    }
    return matrices;
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type)
{
    type.OptionalField("rootBone", &SkinnedMeshRenderer::rootBone);
}

} // namespace engine
