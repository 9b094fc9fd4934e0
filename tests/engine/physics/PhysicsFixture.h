// Builds little arenas, and records what their objects are told.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace engine
{

// Keeps a log of what the physics tells its object, one string per callback in the order of the
// calls, so that a test can compare whole sequences such as "begin Wall", "end Wall". A begin is
// logged and its collision stored before `onBegin` runs, so the record stands even when that
// function moves or disables what has just touched.
class TouchRecorder : public Component, public ContactListener
{
public:
    void OnContactBegin(const Collision& collision) override
    {
        heard.push_back("begin " + collision.object->Name());
        contacts.push_back(collision);
        if (onBegin)
            onBegin(collision);
    }
    void OnContactEnd(const Collision& collision) override { heard.push_back("end " + collision.object->Name()); }
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Name()); }

    std::vector<std::string> heard;
    std::vector<Collision> contacts;
    // May stay empty; a test sets it to change bodies from inside the begin callback.
    std::function<void(const Collision&)> onBegin;
};

class PhysicsFixture : public EngineTest
{
protected:
    static constexpr float step = 0.02f;
    static constexpr float radius = 0.5f;
    static constexpr float bounciness = 0.9f;
    // Colliders made here share `rubber`, and the bouncinesses of a touching pair are multiplied:
    // 0.9 * 0.9 = 0.81, so a ball that arrives at 50 leaves at 40.5.
    static constexpr float restitution = bounciness * bounciness;

    struct Ball
    {
        Handle<Transform> transform;
        Handle<SphereCollider> collider;
        Handle<Rigidbody> body;
        Handle<TouchRecorder> recorder;
    };

    template <typename T>
    Handle<T> AddCollider(const std::string& name, Vector3 position)
    {
        const auto object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        const auto collider = object->AddComponent<T>();
        rubber.SetBounciness(bounciness);
        collider->SetMaterial(&rubber);
        return collider;
    }

    Handle<BoxCollider> AddBox(const std::string& name, Vector3 position, Vector3 size, float yaw = 0)
    {
        const auto box = AddCollider<BoxCollider>(name, position);
        // The dimensions come from the scale, not from the collider's own size, so a size of 2
        // puts a face 1 from the centre.
        box->GetTransform().SetLocalScale(size);
        box->GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
        return box;
    }

    // A right-angled prism whose long face looks along (1, 0, 1) from `position`.
    Handle<MeshCollider> AddWedge(const std::string& name, Vector3 position)
    {
        const auto wedge = AddCollider<MeshCollider>(name, position);
        // Seen from above, the long face runs from (1, -1) to (-1, 1) in x and z, on the line x +
        // z = 0, so it passes through `position` itself.
        wedge->SetPoints({{-1, -1, -1}, {1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {1, 1, -1}, {-1, 1, 1}});
        return wedge;
    }

    Ball AddBall(const std::string& name, Vector3 position, Vector3 velocity = {})
    {
        const auto collider = AddCollider<SphereCollider>(name, position);
        SceneObject& object = collider->GetObject();
        const auto body = object.AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        // With no gravity and y frozen a ball keeps its height, so its path can be worked out in x
        // and z alone.
        body->SetFrozen({.y = true});
        body->SetVelocity(velocity);
        return {&object.GetTransform(), collider, body, object.AddComponent<TouchRecorder>()};
    }

    static void FixedSteps(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            FrameLoop::Step(step);
    }

    static float Gap(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

    PhysicsMaterial rubber;
};

} // namespace engine
