/*
 * Draws the aiming laser along a predicted path, with a ring where the ball will bounce or strike.
 * On an update the default sight takes a bounce limit, builds the laser pieces, places rings,
 * registers the actors struck, and then hands back surplus rings. The single-target sight adds the
 * first enemy struck, and the strafer's sight also resets when its actor launches. OnSetup must
 * run before an update, because it sets the ball radius that sizes rings and gaps.
 */
#include "game/aiming/sights/LaserSights.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/aiming/path/PredictedPathCalculatorBase.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

namespace
{

bool StrikesEnemy(const PredictedPath& path, const PredictedPathSegment& segment)
{
    // Many segments strike no actor, so the handle is tested before it is dereferenced.
    return segment.CollisionActor() && ActorUtils::IsActorAnEnemyOf(*path.movingActor, *segment.CollisionActor());
}

} // namespace

REGISTER_TYPE(UIAimingLaserSightBase, UIAimingController);
REGISTER_TYPE(UIAimingLaserSightDefault, UIAimingLaserSightBase);
REGISTER_TYPE(UIAimingLaserSightFullRange, UIAimingLaserSightDefault);
REGISTER_TYPE(UIAimingLaserSightSingleTarget, UIAimingLaserSightDefault);
REGISTER_TYPE(UIAimingLaserSightStrafer, UIAimingLaserSightDefault);

void UIAimingLaserSightBase::Describe(Type<UIAimingLaserSightBase>& type)
{
    type.Field("pathTailLength", &UIAimingLaserSightBase::pathTailLength);
    type.Field("collisionRingPrefabPath", &UIAimingLaserSightBase::collisionRingPrefabPath);
    type.Field("particlePath", &UIAimingLaserSightBase::particlePath);
}

void UIAimingLaserSightBase::Awake()
{
    GetTransform().SetLocalPosition({0, renderHeight, 0});
}

void UIAimingLaserSightBase::OnSetup(const Handle<Actor>& actor)
{
    actorRadius = BallRadiusOf(*actor);
}

void UIAimingLaserSightBase::OnReset()
{
    ReturnAllCollisionRings();
    ClearLaserSight();
}

void UIAimingLaserSightBase::OnShutdown()
{
    ReturnAllCollisionRings();
}

// Cuts each segment back so that the laser stops at the rim of a ring instead of crossing it. With
// a radius of 0.5 and a width of 1, a segment of length 3 starts 0.5 in and runs for 2. The
// segment at the bounce limit is a tail, cut to pathTailLength and with no gap at its far end. A
// piece with no length left becomes an empty entry rather than being skipped, so that laser and
// path indices still match.
LaserPath UIAimingLaserSightBase::BuildLaserSightPath(const PredictedPath& path, bool usesCollisionRings,
                                                      int maxBounceCount) const
{
    const auto ringRadius = [&](int segment) {
        return usesCollisionRings ? actorRadius * particlePath->WidthAt(static_cast<size_t>(segment)) : 0;
    };
    LaserPath laser;
    for (int i = 0; i <= maxBounceCount && i < std::ssize(path.segments); ++i)
    {
        const PathSegment& segment = path.segments[i];
        // Segment i starts at the ring that ended segment i - 1, so it takes that ring's width.
        // The first segment leaves the same kind of gap around the ball itself.
        const float gap = ringRadius(std::max(i - 1, 0));
        const Vector3 start = segment.Start() + segment.dir * gap;
        const float length =
            i == maxBounceCount ? std::min(pathTailLength, segment.length - gap) : segment.length - gap - ringRadius(i);
        laser.push_back(length > 0 ? std::optional(PathSegment(start, start + segment.dir * length)) : std::nullopt);
    }
    return laser;
}

void UIAimingLaserSightBase::SetLaserSightPath(const LaserPath& pathSegments, bool useFadeOut)
{
    if (pathSegments.empty())
        OnReset();
    else
        particlePath->SetPath(pathSegments, useFadeOut);
}

void UIAimingLaserSightBase::PlaceCollisionRing(Vector3 position)
{
    // Rings from the last update are reused in order, and a new one is fetched when they have run
    // out.
    if (usedCollisionRingCount == collisionRingInstances.size())
        collisionRingInstances.push_back(
            PrefabCacheManager::Instance().GetInstance(collisionRingPrefabPath, GetTransform()));
    const PrefabCacheInstance& ring = *collisionRingInstances[usedCollisionRingCount++];
    ring.GetObject().SetActive(true);
    ring.GetTransform().SetPosition(position);
    ring.GetTransform().SetLocalScale(Vector3::one * (2 * actorRadius * AimingActor()->GetTransform().LocalScale().x));
    Renderer& picture = *ring.GetComponentInChildren<Renderer>();
    // The count has already gone up, so this ring's own index is one less.
    picture.GetMaterial().SetColor(collisionRingColor);
    // It narrows with the piece of laser that leads to it.
    picture.GetTransform().SetLocalScale(Vector3::one * particlePath->WidthAt(usedCollisionRingCount - 1));
}

void UIAimingLaserSightBase::ReturnUnusedCollisionRings()
{
    // Rings in use sit at the front, so the surplus can be popped from the back. An entry that is
    // no longer set is dropped without being returned.
    for (; collisionRingInstances.size() > usedCollisionRingCount; collisionRingInstances.pop_back())
        if (collisionRingInstances.back())
            collisionRingInstances.back()->ReturnToCache();
}

void UIAimingLaserSightBase::ReturnAllCollisionRings()
{
    usedCollisionRingCount = 0;
    ReturnUnusedCollisionRings();
}

void UIAimingLaserSightDefault::OnUpdateUI(const PredictedPath& path)
{
    // Resets the count but keeps the rings, so that the placements below reuse them; what is left
    // over goes back to the cache afterwards.
    usedCollisionRingCount = 0;
    const int maxBounceCount = GetMaxBounceCount(path);
    // With three segments, a limit of 1 gives two pieces, one ring and a fading tail. A limit of 3
    // gives three pieces, a ring at both bounces and one at the end, without a fade.
    const bool showsWholePath = maxBounceCount >= std::ssize(path.segments);
    const LaserPath laser = BuildLaserSightPath(path, true, maxBounceCount);
    for (size_t i = 1; i < laser.size(); ++i)
    {
        PlaceCollisionRing(path.segments[i].Start());
        RegisterTarget(path.segments[i - 1].CollisionActor());
    }
    if (showsWholePath && !laser.empty())
        PlaceCollisionRing(path.segments.back().End());
    ReturnUnusedCollisionRings();
    SetLaserSightPath(laser, !showsWholePath);
}

int UIAimingLaserSightSingleTarget::GetMaxBounceCount(const PredictedPath& path) const
{
    // An enemy struck directly leaves just the tail; otherwise one bounce is shown. The test for
    // an empty path must come first, because front needs a segment.
    return !path.segments.empty() && StrikesEnemy(path, path.segments.front()) ? 0 : 1;
}

void UIAimingLaserSightSingleTarget::OnUpdateUI(const PredictedPath& path)
{
    // Must come first: it sets the ring count back to 0, which would discard the ring added below.
    // That ring may lie beyond the part of the path that the laser shows.
    UIAimingLaserSightDefault::OnUpdateUI(path);
    const auto strike =
        std::ranges::find_if(path.segments, [&](const auto& segment) { return StrikesEnemy(path, segment); });
    if (strike == path.segments.end())
        return;
    PlaceCollisionRing(strike->End());
    RegisterTarget(strike->CollisionActor());
}

ActorEventKind UIAimingLaserSightStrafer::TerminationEventType() const
{
    return ActorEventKind::Of<ActorEvents::ActorTurnEnd>();
}

void UIAimingLaserSightStrafer::OnSetup(const Handle<Actor>& actor)
{
    UIAimingLaserSightDefault::OnSetup(actor);
    // A launch resets this sight but does not end it; the turn's end is its termination event.
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::LaunchActor>(actor,
                                                                                   {this, &UIAimingController::Reset});
}

void UIAimingLaserSightStrafer::OnShutdown()
{
    UIAimingLaserSightDefault::OnShutdown();
    // Mirrors the subscription made in OnSetup with the same callback, so AimingActor must still
    // name the actor that was set up.
    ActorEventManager::Instance().UnsubscribeFromDirectEvent<ActorEvents::LaunchActor>(
        AimingActor(), {this, &UIAimingController::Reset});
}

} // namespace glimmets
