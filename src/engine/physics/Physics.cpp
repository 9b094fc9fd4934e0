/*
 * Answers casts, sweeps and overlap queries against the colliders of the current PhysicsWorld, and
 * keeps the table of layers that ignore each other. The casts share one path: Cast discards
 * colliders by layer, trigger setting and bounding box, then HitOn runs the exact Sweep. They
 * differ in how they treat a collider overlapped at the start and in whether they return the
 * nearest hit or a sorted list. Colliders are tested one by one, so the cost of a query grows with
 * their number.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Lifetime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine
{
namespace
{

using IgnoredLayers = std::array<LayerMask, Layers::count>;

constexpr float sleepThreshold = 0.1f;
// Stands in for an unlimited distance: further than anything in any scene.
constexpr float farthest = 1e5f;

bool Accepts(const Collider& collider, LayerMask layers, Triggers triggers)
{
    return layers.Contains(collider.GetObject().Layer()) && (triggers == Triggers::Include || !collider.IsTrigger());
}

// What a cast makes of a collider that it overlaps before it has moved.
enum class StartOverlap
{
    // The collider is left out altogether, even if the cast would move deeper into it.
    Skip,
    // It counts as a hit at distance 0, whatever the direction.
    Report,
    // Sweep decides: moving deeper is a hit at distance 0, moving out is none.
    HitIfClosing
};

struct Cast
{
    ConvexShape shape;
    Vector3 direction;
    float distance;
    StartOverlap startOverlap;

    Cast(const ConvexShape& shape, Vector3 direction, float maxDistance, StartOverlap startOverlap)
        : shape(shape), direction(direction.Normalized()), distance(std::clamp(maxDistance, 0.0f, farthest)),
          startOverlap(startOverlap)
    {
    }

    void CollectHits(LayerMask layers, Triggers triggers, std::vector<RaycastHit>& hits) const
    {
        const AlignedBox reach = shape.Reach(direction * distance);
        for (Collider* collider : PhysicsWorld::Current().Colliders())
        {
            // The box covers the whole path, so a collider that it misses cannot be hit and is
            // spared the costly sweep.
            if (!Accepts(*collider, layers, triggers) || !reach.Meets(collider->WorldShape().Reach()))
                continue;
            if (const auto hit = HitOn(*collider))
                hits.push_back(*hit);
        }
    }

    std::optional<RaycastHit> HitOn(Collider& collider) const
    {
        const ConvexShape& target = collider.WorldShape();
        // Overlaps within the slop go on to Sweep, so a cast that starts resting on a surface can
        // leave it freely but still hits when aimed into it.
        if (startOverlap != StartOverlap::HitIfClosing && shape.Reach().Meets(target.Reach()) &&
            Separate(shape, target).distance < -overlapSlop)
        {
            if (startOverlap == StartOverlap::Skip)
                return std::nullopt;
            // An overlap has no single point of contact, so the point keeps its default and the
            // normal faces back along the cast.
            return RaycastHit{&collider, {}, -direction, 0};
        }
        const auto impact = Sweep(shape, direction * distance, target);
        if (!impact)
            return std::nullopt;
        return RaycastHit{&collider, impact->point, impact->normal, impact->fraction * distance};
    }
};

std::vector<RaycastHit> NearestFirst(std::vector<RaycastHit> hits)
{
    // Stable, so hits at equal distances keep the order in which they were found.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

} // namespace

CollisionRule::CollisionRule(std::string_view layerName, LayerMask touches)
{
    IgnoredLayers& ignored = Immortal<IgnoredLayers>();
    const int layer = Layers::NameToLayer(layerName);
    // Rules add up: a layer named twice ignores whatever either rule leaves out.
    ignored.at(layer) |= ~touches;
    for (int other = 0; other < Layers::count; ++other)
    {
        // Mirrors the rule, so that both layers give the same answer. If layer 3 touches only
        // layer 5, every layer but 5 also ignores 3, and 3 ignores itself.
        if (!touches.Contains(other))
            ignored.at(other) |= LayerMask::OfLayer(layer);
    }
}

Handle<Rigidbody> RaycastHit::GetRigidbody() const
{
    return collider->AttachedRigidbody();
}

Handle<SceneObject> RaycastHit::GetObject() const
{
    return &collider->OwningObject();
}

Vector3 Physics::Gravity()
{
    return PhysicsWorld::Current().gravity;
}

void Physics::SetGravity(Vector3 gravity)
{
    PhysicsWorld::Current().gravity = gravity;
}

float Physics::SleepThreshold()
{
    return sleepThreshold;
}

float Physics::Restitution(const Collider& first, const Collider& second)
{
    // A lone material stands in for the missing one: 0.5 alone gives 0.25, while 0.5 against 0.8
    // gives 0.4. With no material on either side the result is 0.
    const auto own = first.GetMaterial() ? first.GetMaterial() : second.GetMaterial();
    const auto other = second.GetMaterial() ? second.GetMaterial() : own;
    return own ? own->Bounciness() * other->Bounciness() : 0;
}

LayerMask Physics::LayersTouching(int layer)
{
    return ~Immortal<IgnoredLayers>().at(layer);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers)
{
    // A ray is a sphere of radius 0, so it too passes over a collider that it starts inside.
    return SphereCast(ray.origin, 0, ray.direction, maxDistance, layers, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                              LayerMask layers, Triggers triggers)
{
    std::vector<RaycastHit> hits;
    Cast(ConvexShape::Sphere(origin, radius), direction, maxDistance, StartOverlap::Skip)
        .CollectHits(layers, triggers, hits);
    if (hits.empty())
        return std::nullopt;
    return std::ranges::min(hits, {}, &RaycastHit::distance);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               LayerMask layers, Triggers triggers)
{
    std::vector<RaycastHit> hits;
    // Colliders overlapped at the start are included and, at distance 0, sort to the front.
    Cast(ConvexShape::Sphere(origin, radius), direction, maxDistance, StartOverlap::Report)
        .CollectHits(layers, triggers, hits);
    return NearestFirst(std::move(hits));
}

std::vector<RaycastHit> Physics::SweepBodyAll(const Rigidbody& body, Vector3 direction, float maxDistance,
                                              Triggers triggers)
{
    // Compares the nearest body, because a child object may have a Rigidbody of its own whose
    // colliders do not move with this one.
    const auto belongs = [&](const Collider& collider) { return collider.AttachedRigidbody().Get() == &body; };
    std::vector<RaycastHit> hits;
    for (const auto& own : body.GetComponentsInChildren<Collider>())
    {
        if (!own->Enabled() || own->IsTrigger() || !belongs(*own))
            continue;
        // Each collider sweeps with the layers of its own object. Something in the way of two of
        // them appears twice in the result.
        Cast(own->WorldShape(), direction, maxDistance, StartOverlap::HitIfClosing)
            .CollectHits(LayersTouching(own->GetObject().Layer()), triggers, hits);
    }
    // The body's own colliders are in the world as well and may lie in each other's path, so their
    // hits are dropped afterwards.
    std::erase_if(hits, [&](const RaycastHit& hit) { return belongs(*hit.collider); });
    return NearestFirst(std::move(hits));
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers, Triggers triggers)
{
    const ConvexShape sphere = ConvexShape::Sphere(center, radius);
    const AlignedBox reach = sphere.Reach();
    std::vector<Handle<Collider>> found;
    for (Collider* collider : PhysicsWorld::Current().Colliders())
    {
        // A bare touch counts here, as no slop is taken off, unlike in the casts.
        if (Accepts(*collider, layers, triggers) && reach.Meets(collider->WorldShape().Reach()) &&
            Separate(sphere, collider->WorldShape()).distance <= 0)
            found.emplace_back(collider);
    }
    return found;
}

} // namespace engine
