// Everything that physics remembers from one step to the next. The game goes through Physics.h instead.
#pragma once

#include "engine/physics/Contacts.h"

namespace engine
{

class Rigidbody;

class PhysicsWorld
{
public:
    static PhysicsWorld& Current();

    void Add(Collider& collider) { colliders.push_back(&collider); }
    void Remove(Collider& collider);
    void Add(Rigidbody& body) { bodies.push_back(&body); }
    void Remove(Rigidbody& body) { std::erase(bodies, &body); }
    // In the order of their enabling.
    const std::vector<Collider*>& Colliders() const { return colliders; }
    const std::vector<Rigidbody*>& Bodies() const { return bodies; }

    void Step(float seconds);

    Vector3 gravity{0, -9.81f, 0};

private:
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    Contacts contacts;
};

} // namespace engine
