// The settings of physics, and questions about the enabled colliders. Queries see every move and switch at once,
// normalise their direction, and answer in a fixed order: nearest first, then in the order of enabling.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace engine
{

class Collider;
class Rigidbody;
class SceneObject;

enum class Triggers
{
    Include,
    Ignore
};

struct RaycastHit
{
    Handle<Collider> collider;
    // On the collider's surface; for a sphere cast, point + normal * radius is the sphere's centre at contact.
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Handle<Rigidbody> GetRigidbody() const;
    // The object of the collider's body, or else of the collider: the one that a Collision with it would name.
    Handle<SceneObject> GetObject() const;
};

// Declared at namespace scope, it is one row of the collision matrix: the named layer touches these and no others.
// Layers without a row touch whatever does not rule them out.
class CollisionRule
{
public:
    CollisionRule(std::string_view layer, LayerMask touches);
};

namespace Physics
{

constexpr float unlimited = std::numeric_limits<float>::infinity();

Vector3 Gravity();
void SetGravity(Vector3 gravity);
float SleepThreshold();
// How much of their closing speed two colliders give back when they meet; a collider without material takes the
// other's.
float Restitution(const Collider& first, const Collider& second);
// The layers that colliders on this one touch and trigger. Queries go by their own mask instead.
LayerMask LayersTouching(int layer);

// The nearest collider on the way, leaving out any that the ray or sphere starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = unlimited,
                                  LayerMask layers = LayerMask::everything, Triggers triggers = Triggers::Include);
std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance = unlimited,
                                     LayerMask layers = LayerMask::everything, Triggers triggers = Triggers::Include);

// Every collider on the way. One that the sphere starts in has distance 0, point (0, 0, 0) and normal -direction.
std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance = unlimited,
                                      LayerMask layers = LayerMask::everything, Triggers triggers = Triggers::Include);

// Every collider that the body's solid colliders would close in on, among the layers that they collide with.
std::vector<RaycastHit> SweepBodyAll(const Rigidbody& body, Vector3 direction, float maxDistance,
                                     Triggers triggers = Triggers::Include);

std::vector<Handle<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::everything,
                                            Triggers triggers = Triggers::Include);

} // namespace Physics
} // namespace engine
