// The aiming controllers of actors that roll: a laser along the course, with a ring wherever the ball will bounce.
#pragma once

#include "game/aiming/path/PredictedPath.h"
#include "game/aiming/sights/ParticlePath.h"
#include "game/aiming/sights/UIAimingController.h"

namespace glimmets
{

class PrefabCacheInstance;

class UIAimingLaserSightBase : public UIAimingController
{
public:
    static constexpr Color collisionRingColor{0.9961f, 0.9529f, 0.7922f, 0.502f};
    static constexpr int unlimitedBounces = std::numeric_limits<int>::max();

    static void Describe(Type<UIAimingLaserSightBase>& type);

protected:
    void Awake() override;
    void OnSetup(const Handle<Actor>& actor) override;
    void OnReset() override;
    void OnShutdown() override;

    // With rings, each piece leaves room for one at both ends. The piece after the last bounce is only a tail.
    LaserPath BuildLaserSightPath(const PredictedPath& path, bool usesCollisionRings, int maxBounceCount) const;
    void SetLaserSightPath(const LaserPath& pathSegments, bool useFadeOut);
    void SetLaserSightColorType(const std::string& colorType) { particlePath->SetColorType(colorType); }
    void ClearLaserSight() { particlePath->ClearPath(); }

    void PlaceCollisionRing(Vector3 position);
    void ReturnUnusedCollisionRings();

    size_t usedCollisionRingCount = 0;

private:
    void ReturnAllCollisionRings();

    float pathTailLength = 1.5f;
    std::string collisionRingPrefabPath;
    Handle<ParticlePath> particlePath;
    std::vector<Handle<PrefabCacheInstance>> collisionRingInstances;
    float actorRadius = 0;
};

// Up to the first bounce, and a hint of what follows.
class UIAimingLaserSightDefault : public UIAimingLaserSightBase
{
protected:
    void OnUpdateUI(const PredictedPath& path) override;
    virtual int GetMaxBounceCount(const PredictedPath& /*path*/) const { return 1; }
};

class UIAimingLaserSightFullRange : public UIAimingLaserSightDefault
{
    int GetMaxBounceCount(const PredictedPath&) const override { return unlimitedBounces; }
};

// For a shot that ends at the first enemy, whom it rings.
class UIAimingLaserSightSingleTarget : public UIAimingLaserSightDefault
{
    void OnUpdateUI(const PredictedPath& path) override;
    int GetMaxBounceCount(const PredictedPath& path) const override;
};

// Clears at the launch, but stays with its actor until the turn ends.
class UIAimingLaserSightStrafer : public UIAimingLaserSightDefault
{
    ActorEventKind TerminationEventType() const override;
    void OnSetup(const Handle<Actor>& actor) override;
    void OnShutdown() override;
};

} // namespace glimmets
