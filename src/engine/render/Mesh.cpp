/*
 * Stores a mesh's geometry, its bounds for each bone and a compact packed form. SetGeometry checks
 * and installs new geometry; Unpack does so from bytes and then drops the arrays again. Unpacked
 * restores them from the packed form on demand, while bounds and counts stay in memory throughout.
 * PlacedBounds can therefore place a mesh without unpacking it.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Errors.h"
#include "engine/io/Binary.h"

#include <zlib.h>

namespace engine
{
namespace
{

// Limits what ReadArray allocates on the word of a count in the data.
constexpr std::uint32_t longestArray = 1 << 24;

/// Arrays are stored as differences between neighbouring values, byte by byte, which deflate to a fraction of the size.
template <class T>
void WriteArray(BinaryWriter& writer, const std::vector<T>& values)
{
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(values.data());
    Bytes differences;
    // Takes the first byte of every value, then every second byte, and so on. The low bytes of the
    // indices 5, 6, 7 are written as 5, 1, 1, and their upper bytes as zeros.
    for (std::size_t offset = 0; offset < sizeof(T); ++offset)
        for (std::size_t at = offset; at < values.size() * sizeof(T); at += sizeof(T))
            differences.push_back(static_cast<std::uint8_t>(bytes[at] - (at == offset ? 0 : bytes[at - sizeof(T)])));

    // The largest size the result can have; compress2 replaces it with the real one, and only that
    // much is written.
    uLongf size = compressBound(differences.size());
    Bytes deflated(size);
    if (compress2(deflated.data(), &size, differences.data(), differences.size(), Z_BEST_SPEED) != Z_OK)
        throw InvalidOperationError("A mesh cannot be compressed");
    writer.WriteInt32(static_cast<std::int32_t>(values.size()));
    writer.WriteString(AsText(ByteView(deflated).first(size)));
}

template <class T>
std::vector<T> ReadArray(BinaryReader& reader)
{
    const auto count = static_cast<std::uint32_t>(reader.ReadInt32());
    const std::string deflated = reader.ReadString();
    // A negative count turns into a huge one. The buffer is then capped, the unpacked size cannot
    // match the count, and the data is refused.
    Bytes differences(std::min(count, longestArray) * sizeof(T));
    uLongf size = differences.size();
    if (uncompress(differences.data(), &size, AsBytes(deflated).data(), deflated.size()) != Z_OK ||
        size != count * sizeof(T))
        throw FormatError("A mesh is damaged");

    std::vector<T> values(count);
    auto* bytes = reinterpret_cast<std::uint8_t*>(values.data());
    auto difference = differences.begin();
    // Undoes WriteArray by adding up in the same order: 5, 1, 1 becomes 5, 6, 7. Sums wrap within
    // a byte just as the differences did.
    for (std::size_t offset = 0; offset < sizeof(T); ++offset)
        for (std::size_t at = offset; at < size; at += sizeof(T))
            bytes[at] = static_cast<std::uint8_t>(*difference++ + (at == offset ? 0 : bytes[at - sizeof(T)]));
    return values;
}

// Empty bounds take on the first box whole; starting from a box at the origin would stretch the
// result to there.
void Include(std::optional<Bounds>& bounds, const Bounds& more)
{
    if (bounds)
        bounds->Encapsulate(more);
    else
        bounds = more;
}

// Gives the upright box around the turned one by adding up the absolute share of each axis. A size
// of (2, 1, 1) turned by 90 degrees about z becomes (1, 2, 1).
Bounds Placed(const Bounds& bounds, const Matrix4& matrix)
{
    Vector3 size;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            size[row] += std::abs(matrix.At(row, column)) * bounds.size[column];
    return {matrix.MultiplyPoint(bounds.center), size};
}

} // namespace

Bytes Mesh::Geometry::Pack() const
{
    BinaryWriter writer;
    WriteArray(writer, vertices);
    WriteArray(writer, indices);
    // The names carry no count, and Unpack reads them until the data ends, so they must come last.
    for (const std::string& bone : bones)
        writer.WriteString(bone);
    return writer.TakeBuffer();
}

Mesh::Geometry Mesh::Geometry::Unpack(ByteView packed)
{
    BinaryReader reader(packed);
    Geometry geometry;
    geometry.vertices = ReadArray<Vertex>(reader);
    geometry.indices = ReadArray<std::uint32_t>(reader);
    while (!reader.AtEnd())
        geometry.bones.push_back(reader.ReadString());
    return geometry;
}

Mesh::Mesh(Geometry geometry)
{
    SetGeometry(std::move(geometry));
}

// Checks everything before it changes a field, so a throw leaves the mesh as it was.
void Mesh::SetGeometry(Geometry value)
{
    if (value.bones.size() > maxBones)
        throw ArgumentError(fmt::format("Mesh '{}' has more than {} bones", Name(), maxBones));
    if (std::ranges::any_of(value.indices, [&](std::uint32_t index) { return index >= value.vertices.size(); }))
        throw ArgumentError(fmt::format("Mesh '{}' has an index beyond its vertices", Name()));

    // A mesh without bones has one entry, which its vertices use as bone 0. An entry stays empty
    // if no vertex is on that bone.
    std::vector<std::optional<Bounds>> bounds(std::max<std::size_t>(value.bones.size(), 1));
    for (const Vertex& vertex : value.vertices)
    {
        if (vertex.bone >= bounds.size())
            throw ArgumentError(fmt::format("Mesh '{}' has a vertex on a bone that it lacks", Name()));
        Include(bounds[vertex.bone], {vertex.position, {}});
    }
    boneBounds = std::move(bounds);
    vertexCount = value.vertices.size();
    indexCount = value.indices.size();
    geometry = std::move(value);
    // The old packed form would otherwise bring back the old geometry after a release.
    packed.Clear();
    released = false;
    device.outdated = true;
}

void Mesh::Unpack(ByteView value, PackedBytes::Reader reader)
{
    SetGeometry(Geometry::Unpack(value));
    // Must follow SetGeometry, which clears the packed form. Without one, ReleaseGeometry would do
    // nothing.
    packed = reader ? PackedBytes(std::move(reader), 0) : PackedBytes(value);
    // Unpacked again when the device copies it, so that meshes loaded but not drawn hold only their packed form.
    ReleaseGeometry();
}

const Mesh::Geometry& Mesh::Unpacked() const
{
    if (released)
    {
        packed.Use([this](ByteView bytes) {
            Geometry unpacked = Geometry::Unpack(bytes);
            // Bone names are not restored, as ReleaseGeometry leaves them in place.
            geometry.vertices = std::move(unpacked.vertices);
            geometry.indices = std::move(unpacked.indices);
        });
        released = false;
    }
    return geometry;
}

void Mesh::ReleaseGeometry() const
{
    // Without a packed form these arrays are the only copy and must stay.
    if (packed.Empty())
        return;
    // Swapped with empty ones, as clearing would keep the memory.
    std::vector<Vertex>().swap(geometry.vertices);
    std::vector<std::uint32_t>().swap(geometry.indices);
    released = true;
}

Bounds Mesh::PlacedBounds(std::span<const Matrix4> matrices) const
{
    if (matrices.size() != MatrixCount())
        throw ArgumentError(fmt::format("Mesh '{}' needs {} matrices", Name(), MatrixCount()));
    std::optional<Bounds> total;
    // Bones without vertices are passed over, so their matrices do not widen the box.
    for (std::size_t bone = 0; bone < matrices.size(); ++bone)
        if (boneBounds[bone])
            Include(total, Placed(*boneBounds[bone], matrices[bone]));
    // A mesh without vertices gets a box of no size at the position of its first matrix.
    return total.value_or(Bounds{matrices[0].Column(3), {}});
}

} // namespace engine
