/*
 * Implements the scalar, vector, quaternion, colour and box maths that is too long for the header.
 * Vector2 borrows much of its work from Vector3 by way of z = 0, and quaternion products,
 * conversions and blends go through glm. Directions pass through Vector3::Normalized, which
 * answers zero for a vector too short to have one, and callers test for that zero to pick a
 * fallback. The functions keep no state; SmoothDamp leaves its velocity with the caller.
 */
#include "engine/core/Math.h"

#include <charconv>

#include <glm/gtc/quaternion.hpp>

namespace engine
{
namespace
{

// Matches the vectors' own ==, which compares the squared distance with 1e-10: what is too short
// to normalize also equals zero.
constexpr float shortestDirection = 1e-5f;

glm::vec3 ToGlm(Vector3 v)
{
    return {v.x, v.y, v.z};
}

glm::quat ToGlm(const Quaternion& q)
{
    // The glm constructor takes w first, while Quaternion stores it last.
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(const glm::quat& q)
{
    return {q.x, q.y, q.z, q.w};
}

Vector3 AnyPerpendicular(Vector3 direction)
{
    // A helper nearly parallel to the direction would leave almost nothing after projection, so a
    // steep direction uses forward instead of up.
    const Vector3 helper = std::abs(direction.y) < 0.99f ? Vector3::up : Vector3::forward;
    return Vector3::ProjectOnPlane(helper, direction).Normalized();
}

// The axis that turns one unit vector into another, also when they are opposed.
Vector3 TurningAxis(Vector3 from, Vector3 to)
{
    // The cross product vanishes for parallel vectors as well as opposed ones. For parallel ones
    // the angle is 0, so whichever axis comes back does no harm.
    const Vector3 axis = Vector3::Cross(from, to).Normalized();
    return axis == Vector3::zero ? AnyPerpendicular(from) : axis;
}

// In 0..360, with rounding noise just below zero read as zero.
float ReadableAngle(float radians)
{
    // For example, -90 degrees reads as 270, while -0.00001 reads as 0 and not as 359.99999.
    const float degrees = radians * Math::radToDeg;
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

bool Math::Approximately(float a, float b)
{
    // The tolerance scales with the larger value, so nothing but zero itself is approximately
    // zero: 0 and 1e-9 differ.
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Math::MoveTowards(float current, float target, float maxDelta)
{
    // Answers the target itself once it is in reach, so the value lands exactly and doesn't swing
    // around it: 19 towards 20 by 3 gives 20.
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

// The caller keeps velocity between calls and starts it at 0 for a value at rest. From 0 to 10
// with smoothTime 1 and deltaTime 0.5, omega is 2, decay 0.368, offset -10 and drift -10, so the
// result is 10 - 20 * 0.368 = 2.64 and velocity becomes 7.36.
float Math::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The closed form of a critically damped spring.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    // The exact exponential makes two half steps match one whole step but for rounding, so the
    // motion doesn't depend on the frame rate.
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return target + (offset + drift) * decay;
}

float Math::Repeat(float value, float length)
{
    // Floor, unlike a remainder, brings negative values into range too: -30 with length 360 gives
    // 330. The clamp catches rounding that would leave the range.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float Math::PingPong(float value, float length)
{
    // Rises to length and falls back over a period of twice that: with length 3, a value of 4
    // gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float Math::DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20. A half turn stays +180.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float Math::MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    // The result is not wrapped: 350 towards 10 by 15 gives 365, while by 20 it gives the target,
    // 10.
    return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

int Math::TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, which holds both int limits exactly; a float would round the upper one
    // out of range. Casting NaN or an out-of-range value to int is undefined, hence both checks
    // before the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int Math::FloorToInt(float value)
{
    return TruncateToInt(std::floor(value));
}

int Math::CeilToInt(float value)
{
    return TruncateToInt(std::ceil(value));
}

int Math::RoundToInt(float value)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return TruncateToInt(std::nearbyint(value));
}

Vector2 Vector2::Normalized() const
{
    return Vector3::FromXY(*this).Normalized().XY();
}

float Vector2::Angle(Vector2 a, Vector2 b)
{
    return Vector3::Angle(Vector3::FromXY(a), Vector3::FromXY(b));
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t)
{
    return {Math::Lerp(a.x, b.x, t), Math::Lerp(a.y, b.y, t)};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance)
{
    return Vector3::MoveTowards(Vector3::FromXY(current), Vector3::FromXY(target), maxDistance).XY();
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength)
{
    return Vector3::ClampMagnitude(Vector3::FromXY(v), maxLength).XY();
}

Vector3 Vector3::Normalized() const
{
    const float length = Magnitude();
    return length > shortestDirection ? *this / length : zero;
}

float Vector3::Yaw() const
{
    // Measured from forward towards right: forward is 0, right 90 and left 270.
    return ReadableAngle(std::atan2(x, z));
}

float Vector3::Angle(Vector3 a, Vector3 b)
{
    // The arctangent of sine and cosine stays accurate near 0 and 180 degrees, where an arccosine
    // loses digits. Both terms carry the same factor of the two lengths, so the inputs needn't be
    // unit vectors.
    const float sine = Cross(a, b).Magnitude();
    const float cosine = Dot(a, b);
    // A zero vector can make the cosine -0, for which atan2 would answer a half turn.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * Math::radToDeg;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t)
{
    return t >= 1 ? b : LerpUnclamped(a, b, Math::Clamp01(t));
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t)
{
    t = Math::Clamp01(t);
    // Turns by the share t of the angle and changes the length by the same share: halfway from
    // forward * 2 to right * 4 is 45 degrees at length 3.
    return RotateTowards(a, b, Angle(a, b) * Math::degToRad * t, std::abs(b.Magnitude() - a.Magnitude()) * t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const Vector3 offset = target - current;
    const float distance = offset.Magnitude();
    // The test for zero distance prevents a division by zero when maxDistance is negative.
    return distance <= maxDistance || distance == 0 ? target : current + offset / distance * maxDistance;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta)
{
    const Vector3 from = current.Normalized();
    const Vector3 to = target.Normalized();
    // Without two directions there is nothing to turn, so the vector moves in a straight line by
    // the magnitude step.
    if (from == zero || to == zero)
        return MoveTowards(current, target, maxMagnitudeDelta);
    // Capped at the angle between the two, so the turn doesn't pass the target.
    const float turn = std::min(Angle(from, to), maxRadians * Math::radToDeg);
    const float length = Math::MoveTowards(current.Magnitude(), target.Magnitude(), maxMagnitudeDelta);
    return Quaternion::AngleAxis(turn, TurningAxis(from, to)) * from * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime)
{
    // Each axis is its own spring, with its own component of velocity updated in place.
    for (int axis = 0; axis < 3; ++axis)
        current[axis] = Math::SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength)
{
    return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onto)
{
    // Dividing by the squared length lets onto have any length. A zero onto gives zero, so
    // ProjectOnPlane then returns its vector unchanged.
    return onto == zero ? zero : onto * (Dot(v, onto) / onto.SqrMagnitude());
}

Quaternion Quaternion::operator*(const Quaternion& other) const
{
    // The right-hand rotation is applied first.
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 v) const
{
    const glm::vec3 turned = ToGlm(*this) * ToGlm(v);
    return {turned.x, turned.y, turned.z};
}

bool Quaternion::operator==(const Quaternion& other) const
{
    // A quaternion and its negative are the same rotation, hence the absolute value. For unit
    // quaternions the limit lets rotations up to about 0.16 degrees apart count as equal.
    return std::abs(Dot(*this, other)) > 0.999999f;
}

Quaternion Quaternion::Normalized() const
{
    return FromGlm(glm::normalize(ToGlm(*this)));
}

Vector3 Quaternion::EulerAngles() const
{
    const Vector3 forward = *this * Vector3::forward;
    const Vector3 right = *this * Vector3::right;
    const float level = forward.XZ().Magnitude();
    // Looking down is positive, so 30 degrees up reads as 330. As level is not negative, the pitch
    // stays within 90 degrees of the horizon, and Euler(120, 0, 0) comes back as pitch 60 with yaw
    // and roll at 180.
    const float pitch = ReadableAngle(std::atan2(-forward.y, level));
    // Looking straight up or down, roll and yaw turn about one axis; all of it is read as yaw.
    if (level < 1e-4f)
        return {pitch, ReadableAngle(std::atan2(-right.z, right.x)), 0};
    // Both roll terms carry the cosine of the pitch as a factor, which cancels in the arctangent.
    return {pitch, forward.Yaw(), ReadableAngle(std::atan2(right.y, (*this * Vector3::up).y))};
}

Quaternion Quaternion::Euler(Vector3 degrees)
{
    return AngleAxis(degrees.y, Vector3::up) * AngleAxis(degrees.x, Vector3::right) *
           AngleAxis(degrees.z, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    axis = axis.Normalized();
    // glm expects a unit axis and radians; an axis without direction means no turn.
    return axis == Vector3::zero ? identity : FromGlm(glm::angleAxis(degrees * Math::degToRad, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    forward = forward.Normalized();
    if (forward == Vector3::zero)
        return identity;
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    // When forward runs along up there is no right to derive, so up is ignored and the shortest
    // turn is used.
    if (right == Vector3::zero)
        return FromToRotation(Vector3::forward, forward);
    // The columns are where right, up and forward end up. Up is computed anew, as the given one
    // needn't be square to forward.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    // Normalized first, since the length of the cross product decides in TurningAxis whether an
    // axis exists.
    return AngleAxis(Vector3::Angle(from, to), TurningAxis(from.Normalized(), to.Normalized()));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    t = Math::Clamp01(t);
    // Flipping b when the dot product is negative takes the shorter way round. Sign answers 1 for
    // zero, so b isn't dropped when the dot product is exactly 0.
    return FromGlm(glm::normalize(ToGlm(a) * (1 - t) + ToGlm(b) * (t * Math::Sign(Dot(a, b)))));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), Math::Clamp01(t))));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // With 90 degrees to go and maxDegrees 30, this is a Slerp at t = 1/3.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b)
{
    return glm::dot(ToGlm(a), ToGlm(b));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    const Quaternion turn = a.Inverse() * b;
    // The absolute w picks the shorter way, so the angle lies in 0..180.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Magnitude(), std::abs(turn.w)) * Math::radToDeg;
}

std::optional<Color> Color::TryParse(std::string_view hex)
{
    if (hex.starts_with('#'))
        hex.remove_prefix(1);
    std::uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    // Parsing must stop at the very end, so "12G456" is refused. Eight hex digits just fit the 32
    // bits of value.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, value, 16).ptr != end)
        return std::nullopt;
    if (hex.size() == 6)
        return FromRgb(static_cast<int>(value));
    // "FF800080" splits into FF8000 for the colour and 80 for alpha, which is 128 / 255, about
    // 0.5.
    return FromRgb(static_cast<int>(value >> 8)).WithAlpha(static_cast<float>(value & 255) / 255);
}

Color Color::Lerp(Color a, Color b, float t)
{
    return t >= 1 ? b : a + (b - a) * Math::Clamp01(t);
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
    // The far corner is kept from falling below the near one: spans 0..2 and 5..7 give min 5 and
    // max 5, so a width of 0 and not -3.
    return FromMinMax(
        min, {std::max(min.x, std::min(XMax(), other.XMax())), std::max(min.y, std::min(YMax(), other.YMax()))});
}

bool Bounds::Contains(Vector3 point) const
{
    // The point is taken as a box of no size, so points on the faces count as inside.
    return Intersects({point, Vector3::zero});
}

bool Bounds::Intersects(const Bounds& other) const
{
    const Vector3 reach = Extents() + other.Extents();
    const Vector3 offset = other.center - center;
    // Boxes meet when, on each axis, their centers are no further apart than their half sizes
    // together. Touching counts, unlike in Rect::Overlaps.
    return std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y && std::abs(offset.z) <= reach.z;
}

void Bounds::Encapsulate(Vector3 point)
{
    *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    // Two opposite corners are enough, as both boxes are aligned to the axes.
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    const float approach = Vector3::Dot(ray.direction, normal);
    // The ray hardly nears the plane, and the division below would blow up.
    if (std::abs(approach) < 1e-7f)
        return std::nullopt;
    // Counted in lengths of the direction: from (0, 10, 0) along (0, -2, 0) to the plane y = 0 it
    // is -10 / -2 = 5, and GetPoint(5) is the hit.
    const float distance = Vector3::Dot(point - ray.origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace engine
