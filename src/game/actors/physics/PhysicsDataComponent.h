// An actor's body, its one collider and the controller of both. The collider is on only while the actor is spawned.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class ActorPhysics;
class PhysicsDataComponent;

class PhysicsAttributeSet : public AttributeSet<PhysicsDataComponent>
{
public:
    bool isKinematic = false;
    bool isTrigger = false;
    bool hasRigidbody = true;
    std::string physicsMaterialPath;
    // The template whose first mesh a "Mesh" collider wraps.
    std::string customColliderMeshPath;
    // "Sphere", "Box" or "Mesh"; anything else gives no collider.
    std::string colliderType;
    float colliderRadius = 0;
    Vector3 colliderBoxSize;

private:
    void Map(const XmlFields& xml) override;
};

class PhysicsDataComponent : public XmlDataComponent<PhysicsAttributeSet>
{
public:
    // Either may be empty.
    const Handle<Rigidbody>& GetRigidbody() const { return rigidbody; }
    const Handle<Collider>& GetCollider() const { return collider; }
    const Handle<ActorPhysics>& PhysicsController() const { return physicsController; }

private:
    void OnLoad() override;
    void OnPostInitialize() override;
    void OnShutdown() override;

    Handle<ActorPhysics> BuildController() const;
    Handle<Rigidbody> BuildRigidbody() const;
    Handle<Collider> BuildCollider() const;

    Handle<Rigidbody> rigidbody;
    Handle<Collider> collider;
    Handle<ActorPhysics> physicsController;
};

} // namespace glimmets
