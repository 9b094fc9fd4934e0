/*
 * Builds and multiplies 4x4 matrices by handing the work to glm. Values cross over by bit_cast, so
 * Matrix4 must keep glm's size and column-by-column layout; the compiler checks the size but not
 * the order.
 */
#include "engine/core/Matrix4.h"

#include <bit>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine
{
namespace
{

glm::mat4 ToGlm(const Matrix4& matrix)
{
    return std::bit_cast<glm::mat4>(matrix);
}

Matrix4 FromGlm(const glm::mat4& matrix)
{
    return std::bit_cast<Matrix4>(matrix);
}

} // namespace

Matrix4 Matrix4::operator*(const Matrix4& other) const
{
    // The right-hand matrix acts on a vector first.
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector4 Matrix4::operator*(Vector4 v) const
{
    return std::bit_cast<Vector4>(ToGlm(*this) * glm::vec4(v.x, v.y, v.z, v.w));
}

Vector3 Matrix4::ProjectPoint(Vector3 point) const
{
    const Vector4 result = *this * Vector4{point.x, point.y, point.z, 1};
    // The division by w gives perspective its foreshortening. A point with w = 0 has no projection
    // and gives zero.
    return result.w == 0 ? Vector3::zero : Vector3{result.x, result.y, result.z} / result.w;
}

Matrix4 Matrix4::TRS(Vector3 position, const Quaternion& rotation, Vector3 scale)
{
    glm::mat4 matrix = glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= scale[axis];
    matrix[3] = {position.x, position.y, position.z, 1};
    return FromGlm(matrix);
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane)
{
    // Left-handed, looking along +z, with depth running from -1 at the near plane to 1 at the far
    // one.
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * Math::degToRad, aspect, nearPlane, farPlane));
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane)
{
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

} // namespace engine
