/*
 * Builds an actor's controller, body and collider from its XML attributes and switches the
 * collider with the actor's life. OnLoad creates the parts and leaves the collider off,
 * OnPostInitialize turns it on, and OnShutdown turns it off and stops the body. The parts outlast
 * a single spawn, so what play has changed on them must be put back.
 */
#include "game/actors/physics/PhysicsDataComponent.h"

#include "engine/render/MeshRenderer.h"
#include "game/actors/core/Actor.h"
#include "game/actors/physics/ActorPhysicsDefender.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/assets/VAMAPI.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/model/GlimmetCombatSettings.h"
#include "game/data/Database.h"

namespace glimmets
{
namespace
{

// The cached instance is only borrowed: it goes back as soon as its mesh handle has been read.
Handle<Mesh> FirstMeshOf(const std::string& templatePath)
{
    const auto instance = PrefabCacheManager::Instance().GetInstance(templatePath);
    const Handle<Mesh> mesh = instance->GetComponentInChildren<MeshRenderer>()->SharedMesh();
    instance->ReturnToCache();
    return mesh;
}

} // namespace

REGISTER_TYPE(PhysicsAttributeSet);
REGISTER_TYPE(PhysicsDataComponent);

// An element without any of these fields describes a sphere of radius 0.5 with a rigidbody.
void PhysicsAttributeSet::Map(const XmlFields& xml)
{
    xml.Optional("isKinematic", isKinematic);
    xml.Optional("isTrigger", isTrigger);
    xml.Optional("hasRigidbody", hasRigidbody, true);
    xml.Optional("physicsMaterialPath", physicsMaterialPath, "PhysicsMaterials/DefaultBallPhysics.physicMaterial");
    xml.Optional("customColliderMeshPath", customColliderMeshPath);
    xml.Optional("colliderType", colliderType, "Sphere");
    xml.Optional("colliderRadius", colliderRadius, 0.5f);
    xml.Optional("colliderBoxSize", colliderBoxSize, Vector3::one);
}

void PhysicsDataComponent::OnLoad()
{
    physicsController = BuildController();
    if (Xml().hasRigidbody)
        rigidbody = BuildRigidbody();
    collider = BuildCollider();
    if (collider)
    {
        collider->SetEnabled(false);
        collider->SetIsTrigger(Xml().isTrigger);
        collider->SetMaterial(VAMAPI::GetAsset<PhysicsMaterial>(Xml().physicsMaterialPath));
    }
    // This comes last because ActorPhysics copies both handles and notes whether the collider is
    // on; at this point it is off.
    physicsController->Initialize(MyActor(), collider, rigidbody);
}

void PhysicsDataComponent::OnPostInitialize()
{
    if (!collider)
        return;
    // Set again because ActorPhysicsDefender turns the collider of an obstacle it breaks into a
    // trigger; without this the obstacle would not be solid at its next spawn.
    collider->SetIsTrigger(Xml().isTrigger);
    collider->SetEnabled(true);
}

void PhysicsDataComponent::OnShutdown()
{
    if (collider)
        collider->SetEnabled(false);
    // An actor that is discarded in flight must not fly on at its next spawn.
    physicsController->StopFollowingPredictedPath();
    if (rigidbody)
        rigidbody->SetVelocity({});
}

Handle<ActorPhysics> PhysicsDataComponent::BuildController() const
{
    using Roles = GlimmetDataComponent::Roles;
    // The unit data must already be in place here, or a defender would get the plain controller.
    const auto* unit = MyActor()->Data().TryGet<GlimmetDataComponent>();
    if (unit && (unit->Xml().role == Roles::Defender || unit->Xml().role == Roles::Bruiser))
        return MyActor()->GetObject().AddComponent<ActorPhysicsDefender>();
    return MyActor()->GetObject().AddComponent<ActorPhysics>();
}

Handle<Rigidbody> PhysicsDataComponent::BuildRigidbody() const
{
    const auto body = MyActor()->GetObject().GetOrAddComponent<Rigidbody>();
    // With Y frozen and gravity off, physics moves the body just in the horizontal plane.
    body->SetFrozen({.y = true});
    body->SetUseGravity(false);
    body->SetDrag(Database::Instance().GetItem<GlimmetCombatSettings>().powerTuning.GLOBAL_PHYSICS_DRAG);
    body->SetIsKinematic(Xml().isKinematic);
    return body;
}

Handle<Collider> PhysicsDataComponent::BuildCollider() const
{
    SceneObject& object = MyActor()->GetObject();
    // The comparison heeds case, so "sphere" in lower case yields an empty handle, which OnLoad
    // and OnPostInitialize accept.
    if (Xml().colliderType == "Sphere")
    {
        const auto sphere = object.AddComponent<SphereCollider>();
        sphere->SetRadius(Xml().colliderRadius);
        return sphere;
    }
    if (Xml().colliderType == "Box")
    {
        const auto box = object.AddComponent<BoxCollider>();
        box->SetSize(Xml().colliderBoxSize);
        return box;
    }
    if (Xml().colliderType == "Mesh")
    {
        const auto hull = object.AddComponent<MeshCollider>();
        hull->SetSharedMesh(FirstMeshOf(Xml().customColliderMeshPath));
        return hull;
    }
    return {};
}

} // namespace glimmets
