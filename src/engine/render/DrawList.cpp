/*
 * Turns what one camera sees into a short, ordered run of draw calls. Collect empties the lists,
 * lets the renderers call the Add methods, and ends with SortAndMerge. The Add methods append to
 * shared arrays of vertices, indices and matrices, and file an item whose batch is a range in
 * them. Loose triangles first go to unsortedIndices and are copied to indices in drawing order, so
 * that batches that follow each other also touch in memory and can become one. Ranks are worked
 * out while items are added, so the camera's values must be set before a renderer draws.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{

/// Up to this size a mesh is cheaper to place here, and to draw with its like, than to draw alone.
constexpr std::size_t mergeableVertexCount = 400;

bool LookAlike(const DrawList::Batch& a, const DrawList::Batch& b)
{
    return a.material == b.material && a.shader == b.shader && a.texture == b.texture;
}

bool CanMerge(const DrawList::Batch& a, const DrawList::Batch& b)
{
    // A higher order has to cover a lower one whatever its depth, so depth-tested batches merge
    // only within one order. Without a depth test the sequence of triangles decides what is in
    // front, and a merge keeps that sequence.
    const bool sharesDepth = !a.shader->testsDepth || a.place.order == b.place.order;
    // The merged batch keeps the place of the first, so clip and tint must be equal. Meshes stay
    // out because their ranges count matrices, not indices.
    return !a.mesh && !b.mesh && LookAlike(a, b) && sharesDepth && a.place.clip == b.place.clip &&
           a.place.tint == b.place.tint;
}

/// Whether the matrix keeps angles and handedness, so that normals can go through it as they are.
bool IsSimilarity(const Matrix4& matrix)
{
    const Vector3 x = matrix.Column(0), y = matrix.Column(1), z = matrix.Column(2);
    const float scale = x.Magnitude();
    return std::abs(Vector3::Dot(Vector3::Cross(x, y), z) - scale * scale * scale) <= 1e-3f * scale * scale * scale;
}

} // namespace

void DrawList::Collect(const Camera& viewer)
{
    camera = &viewer;
    eye = viewer.GetTransform().Position();
    forward = viewer.GetTransform().Forward();
    worldToClip = viewer.ProjectionMatrix() * viewer.ViewMatrix();
    items.clear();
    unsortedIndices.clear();
    styles.clear();
    vertices.clear();
    matrices.clear();

    for (Renderer* renderer : Renderer::Active())
    {
        if (!viewer.Shows(renderer->GetObject().Layer()))
            continue;
        // A renderer without a group gets the default place, while a group that returns no place
        // hides it.
        const Handle<DrawGroup> group = renderer->GetComponentInParent<DrawGroup>();
        const std::optional<DrawPlace> given = group ? group->PlaceOfGroup(viewer) : DrawPlace{};
        if (!given)
            continue;
        // Set anew for each renderer, as the Add methods copy it into their items. A group at
        // order 10 and a sortingOrder of 2 give 12.
        place = *given;
        place.order += renderer->sortingOrder;
        Guarded([&] { renderer->Draw(*this); });
    }
    // Otherwise the debug lines would take on the clip, tint and order of the last renderer.
    place = {};
    if (viewer.Shows(Layers::defaultLayer))
        DebugLines::AddTo(*this);
    SortAndMerge();
}

void DrawList::AddTriangles(const DrawStyle& style, std::span<const Vertex> added, std::span<const std::uint32_t> order)
{
    // Checked before anything is appended, so a throw leaves the lists as they were.
    if (std::ranges::any_of(order, [&](std::uint32_t index) { return index >= added.size(); }))
        throw OutOfRangeError("A triangle's index lies beyond its vertices");
    const std::size_t firstVertex = vertices.size(), firstIndex = unsortedIndices.size();
    vertices.insert(vertices.end(), added.begin(), added.end());
    // Indices come in relative to the added vertices. With 100 vertices already in the list, index
    // 2 becomes 102.
    for (const std::uint32_t index : order)
        unsortedIndices.push_back(static_cast<std::uint32_t>(firstVertex) + index);
    AddLoose(style, firstVertex, firstIndex);
}

void DrawList::AddQuads(const DrawStyle& style, std::span<const Vertex> corners)
{
    const std::size_t firstVertex = vertices.size(), firstIndex = unsortedIndices.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Corners left over after the last full four get no indices: six corners make one quad.
    for (std::size_t corner = firstVertex; corner + 4 <= vertices.size(); corner += 4)
        for (const std::uint32_t index : quadIndices)
            unsortedIndices.push_back(static_cast<std::uint32_t>(corner) + index);
    AddLoose(style, firstVertex, firstIndex);
}

void DrawList::AddMesh(const DrawStyle& style, const Mesh& mesh, std::span<const Matrix4> localToWorld)
{
    // PlacedBounds also checks the number of matrices, so a wrong count throws even for an empty
    // mesh.
    const Bounds bounds = mesh.PlacedBounds(localToWorld);
    if (mesh.IndexCount() == 0 || !IsInSight(bounds))
        return;
    if (localToWorld.size() == 1 && mesh.VertexCount() <= mergeableVertexCount && IsSimilarity(localToWorld[0]))
        return AddAsTriangles(style, mesh, localToWorld[0]);

    Batch& batch = AddItem(style, bounds.center).batch;
    // Only the address is kept, so the mesh must last until the list has been drawn.
    batch.mesh = &mesh;
    batch.first = static_cast<std::uint32_t>(matrices.size());
    batch.count = static_cast<std::uint32_t>(localToWorld.size());
    matrices.insert(matrices.end(), localToWorld.begin(), localToWorld.end());
}

// Moves a copy of the vertices to world space, which leaves the mesh untouched. Normals pass
// through the same matrix as positions, which is why AddMesh tests the matrix first.
void DrawList::AddAsTriangles(const DrawStyle& style, const Mesh& mesh, const Matrix4& localToWorld)
{
    std::vector<Vertex> placed = mesh.Vertices();
    for (Vertex& vertex : placed)
    {
        vertex.position = localToWorld.MultiplyPoint(vertex.position);
        vertex.normal = localToWorld.MultiplyVector(vertex.normal);
    }
    AddTriangles(style, placed, mesh.Indices());
}

void DrawList::AddLoose(const DrawStyle& style, std::size_t firstVertex, std::size_t firstIndex)
{
    // Nothing to draw files no item. This also keeps the lines below from reading a vertex that
    // does not exist.
    if (firstIndex == unsortedIndices.size())
        return;
    // The point halfway between the first and last vertex stands for the whole run when it is
    // sorted by distance: ends at x 0 and 4 sort as x 2.
    Batch& batch = AddItem(style, (vertices[firstVertex].position + vertices.back().position) / 2).batch;
    batch.first = static_cast<std::uint32_t>(firstIndex);
    batch.count = static_cast<std::uint32_t>(unsortedIndices.size() - firstIndex);

    // With the tint in their vertices, blended things of any colour share a draw call.
    if (batch.shader->blend == Shader::Blend::Opaque || batch.place.tint == Color::white)
        return;
    for (Vertex& vertex : std::span(vertices).subspan(firstVertex))
        vertex.color = vertex.color.ToColor() * batch.place.tint;
    // The tint is now in the vertices; left here it would be applied twice and would keep CanMerge
    // from joining differently tinted batches.
    batch.place.tint = Color::white;
}

DrawList::Item& DrawList::AddItem(const DrawStyle& style, Vector3 position)
{
    const Material* material = style.material;
    Item& item = items.emplace_back();
    item.batch.material = material;
    // Defaults are resolved here, so a style without a shader and one that names the interface
    // shader compare as the same look.
    item.batch.shader = material ? &material->GetShader() : style.shader ? style.shader : &Shader::Interface();
    item.batch.texture = style.texture || !material ? style.texture : material->MainTexture().Get();
    item.batch.place = place;
    item.queue = material ? material->RenderQueue() : item.batch.shader->queue;
    item.rank = RankOf(item.batch, position);
    return item;
}

float DrawList::RankOf(const Batch& batch, Vector3 position)
{
    // Comes first within its order and queue. Equal ranks keep the order in which they were added,
    // which the stable sort relies on.
    if (!batch.shader->testsDepth)
        return -Math::infinity;
    // Blended things go from far to near: a distance of 10 ranks -10 and is drawn before a
    // distance of 2, which ranks -2.
    if (batch.shader->blend == Shader::Blend::Alpha)
        return -Vector3::Dot(position - eye, forward);

    // The order of the rest does not show, so they are grouped by their look.
    const auto found = std::ranges::find_if(styles, [&](const DrawStyle& style) {
        return style.material == batch.material && style.shader == batch.shader && style.texture == batch.texture;
    });
    // Taken before push_back, which may invalidate the iterator. For a new look it is the index
    // about to be filled: 3 when three styles are known.
    const auto rank = static_cast<float>(found - styles.begin());
    if (found == styles.end())
        styles.push_back({batch.material, batch.shader, batch.texture});
    return rank;
}

// Tests the box against the six planes of the view, each the sum or difference of the matrix's
// last row and one other. A box that lies wholly behind one plane is out of sight. One outside
// near a corner of the view may still pass, which costs a draw but hides nothing.
bool DrawList::IsInSight(const Bounds& bounds) const
{
    const Vector3 extents = bounds.Extents();
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f})
        {
            const auto term = [&](int column) {
                return worldToClip.At(3, column) + side * worldToClip.At(axis, column);
            };
            const Vector3 inward{term(0), term(1), term(2)};
            const Vector3 reach{std::abs(inward.x), std::abs(inward.y), std::abs(inward.z)};
            // Takes the corner that lies furthest inward. For the plane x + 1 >= 0, a centre at x
            // -3 with an extent of 1 gives -3 + 1 + 1 = -1, so the box is out.
            if (Vector3::Dot(inward, bounds.center) + term(3) + Vector3::Dot(reach, extents) < 0)
                return false;
        }
    return true;
}

void DrawList::SortAndMerge()
{
    std::ranges::stable_sort(
        items, {}, [](const Item& item) { return std::tuple(item.batch.place.order, item.queue, item.rank); });
    batches.clear();
    indices.clear();
    for (const Item& item : items)
    {
        Batch batch = item.batch;
        if (!batch.mesh)
        {
            // Two quads of six indices land at 0 and 6, so the merge below only has to raise the
            // first count to 12.
            const auto source = unsortedIndices.begin() + batch.first;
            batch.first = static_cast<std::uint32_t>(indices.size());
            indices.insert(indices.end(), source, source + batch.count);
        }
        if (!batches.empty() && CanMerge(batches.back(), batch))
            batches.back().count += batch.count;
        else
            batches.push_back(batch);
    }
}

} // namespace engine
