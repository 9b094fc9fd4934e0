/*
 * Follows an owner from StartTrail to StopTrail and lays box triggers along the straight stretches
 * of its path. Update compares the owner's direction with the last one; a change closes the
 * stretch through AddPoint, which moves mostRecentTriggerPoint on and asks for a box between the
 * old point and the new. StopTrail closes the last stretch, and CleanupTrail removes the boxes.
 * Initialize has to come first, since the boxes become children of trailActor.
 */
#include "game/fx/effects/trails/TrailSoloBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/core/Actor.h"
#include "game/actors/core/Layer.h"

namespace glimmets
{

namespace
{
constexpr float defaultHeight = 0.01f;
constexpr float distanceThreshold = 0.5f;
} // namespace

REGISTER_TYPE(TrailSoloBehaviour, Component);

void TrailSoloBehaviour::Initialize(const Handle<Actor>& actor)
{
    trailActor = actor;
    GetTransform().SetPosition(Vector3::up * defaultHeight);
}

void TrailSoloBehaviour::StartTrail(const Handle<Actor>& trailOwner)
{
    owner = trailOwner;
    if (AttachToActor())
        GetTransform().SetPosition(OwnerPosition());
    // The point and the direction are the baseline for Update's first comparison, so they are set
    // before shouldAddToTrail lets it run.
    mostRecentTriggerPoint = OwnerPosition();
    prevDirection = OwnerDirection();
    // Restarts whatever the model shows.
    GetObject().SetActive(false);
    GetObject().SetActive(true);
    shouldAddToTrail = true;
}

void TrailSoloBehaviour::StopTrail()
{
    // The exchange makes a second call, or one after CleanupTrail, add nothing.
    if (std::exchange(shouldAddToTrail, false))
        AddPoint();
}

void TrailSoloBehaviour::CleanupTrail()
{
    shouldAddToTrail = false;
    // The boxes hang under trailActor and not under this object, so they are destroyed one by one
    // from the list.
    for (const Handle<SceneObject>& collider : std::exchange(colliderObjects, {}))
        Destroy(collider);
}

void TrailSoloBehaviour::Update()
{
    if (!shouldAddToTrail)
        return;
    if (AttachToActor())
        GetTransform().SetPosition(OwnerPosition());
    AddPointsByDirection();
}

Vector3 TrailSoloBehaviour::OwnerPosition() const
{
    return owner->GetTransform().Position();
}

Vector3 TrailSoloBehaviour::OwnerDirection() const
{
    return owner->GetComponent<Rigidbody>()->Velocity().Normalized();
}

void TrailSoloBehaviour::AddPointsByDirection()
{
    // The comparison is exact, so an owner on a curve gets a new point on each frame in which its
    // direction changes.
    if (OwnerDirection() == prevDirection)
        return;
    AddPoint();
    prevDirection = OwnerDirection();
}

void TrailSoloBehaviour::AddPoint()
{
    AddColliderBetweenPoints(std::exchange(mostRecentTriggerPoint, OwnerPosition()), OwnerPosition());
}

void TrailSoloBehaviour::AddColliderBetweenPoints(Vector3 p0, Vector3 p1)
{
    const float distance = Vector3::Distance(p0, p1);
    if (distance < distanceThreshold)
        return;
    const Handle<SceneObject> object = SceneObject::Create("childCollider", trailActor->GetTransform());
    object->SetLayer(Layer::Trail.Value());
    object->GetTransform().SetPosition((p0 + p1) / 2);
    // Points the z axis along the path, which makes `distance` the z size: a stretch from z 0 to z
    // 4 gets its centre at z 2 and a depth of 4.
    object->GetTransform().LookAt(p1);
    const auto box = object->AddComponent<BoxCollider>();
    // Raised by half its height, so that its underside lies on the path.
    box->SetCenter(Vector3::up * (trailWidth / 2));
    box->SetSize({trailWidth, trailWidth, distance});
    box->SetIsTrigger(true);
    colliderObjects.push_back(object);
}

} // namespace glimmets
