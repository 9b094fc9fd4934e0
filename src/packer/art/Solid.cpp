/*
 * Builds a surface from rings of corners, where faces hold indices into a shared list of points.
 * IndexOf merges corners as they are added, and the winding of the faces decides which side is
 * outside, so whatever mirrors the solid must also reverse its faces.
 */
#include "packer/art/Solid.h"

namespace packer
{

using namespace engine;

void Solid::AddFace(const Ring& corners)
{
    Face face;
    // A quad with two merged corners, as at the tip of a cone, becomes a triangle.
    for (const Vector3 corner : corners)
        if (const std::uint32_t index = IndexOf(corner); std::ranges::count(face, index) == 0)
            face.push_back(index);
    if (face.size() >= 3)
        faces.push_back(std::move(face));
}

void Solid::AddSkin(const std::vector<Ring>& rings)
{
    for (size_t row = 1; row < rings.size(); ++row)
    {
        const Ring &lower = rings[row - 1], &upper = rings[row];
        for (size_t column = 0; column < lower.size(); ++column)
        {
            // The last column joins the first again: in a ring of 4, column 3 pairs with 0.
            const size_t next = (column + 1) % lower.size();
            AddFace({lower[column], lower[next], upper[next], upper[column]});
        }
    }
}

void Solid::FaceOutwards()
{
    float volume = 0;
    // Each term is three times the signed volume of the pyramid from the origin to the face. Their
    // sum has a dependable sign only when the surface is closed.
    for (const Face& face : faces)
        volume += Vector3::Dot(points[face[0]], NormalOf(face));
    if (volume < 0)
        Flip();
}

Solid Solid::Transformed(const Matrix4& matrix) const
{
    Solid result;
    result.faces = faces;
    for (const Vector3 point : points)
        result.points.push_back(matrix.MultiplyPoint(point));
    // A negative determinant means that the matrix mirrors, as a scale of -1 along one axis does,
    // which would turn the faces inside out.
    if (Vector3::Dot(Vector3::Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0)
        result.Flip();
    return result;
}

void Solid::WrapRound(float radius)
{
    for (Vector3& point : points)
    {
        // The distance from the z axis becomes arc length: with radius 2, a point π away turns
        // through π/2, a quarter of the way round. Its z becomes height above the ball.
        const float angle = point.XY().Magnitude() / radius;
        const Vector3 outwards = Vector3::FromXY(point.XY().Normalized() * std::sin(angle), std::cos(angle));
        point = outwards * (radius + point.z) - Vector3::forward * radius;
    }
}

Vector3 Solid::NormalOf(const Face& face) const
{
    Vector3 sum;
    // Sums a fan of triangles from the first corner; each cross product is twice a triangle's
    // area, hence the halving.
    for (size_t corner = 2; corner < face.size(); ++corner)
        sum += Vector3::Cross(points[face[corner - 1]] - points[face[0]], points[face[corner]] - points[face[0]]);
    return sum / 2;
}

std::uint32_t Solid::IndexOf(Vector3 point)
{
    // Points merge when they round to the same cell, 0.00005 wide: 0.00001 and 0.00002 both land
    // in cell 0. The first one's position is kept.
    const auto cell = [](float value) { return Math::RoundToInt(value * 20000); };
    const auto [entry, isNew] = indexByPlace.try_emplace({cell(point.x), cell(point.y), cell(point.z)},
                                                         static_cast<std::uint32_t>(points.size()));
    if (isNew)
        points.push_back(point);
    return entry->second;
}

void Solid::Flip()
{
    for (Face& face : faces)
        std::ranges::reverse(face);
}

} // namespace packer
