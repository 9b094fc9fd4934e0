// What physics tells the components of an object about the things it touches.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine
{

class Collider;
class Rigidbody;
class SceneObject;

// One side's view of a touch between two solid colliders.
struct Collision
{
    // The other side: its collider, its body if any, and the object of that body or else of that collider.
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;
    Handle<SceneObject> object;
    Vector3 point;
    // Points at the receiver.
    Vector3 normal;
    // The other side's velocity as the receiver saw it just before the touch.
    Vector3 relativeVelocity;
};

// A component that also derives from this hears, after each fixed step, of the touches of the colliders on its object
// and, if its object has a body, of those that belong to that body. Each touch begins once and ends once, unless one
// of the two colliders is switched off first.
class ContactListener
{
public:
    virtual void OnContactBegin(const Collision&) {}
    virtual void OnContactEnd(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace engine
