/*
 * Runs small visual behaviours against the game clock and checks where things stand at chosen
 * moments. The tests set public fields on freshly spawned components, advance time with RunFor,
 * RunUntil or Step, and then read particles, transforms, child counts or the animation. The
 * expected values follow from the durations and speeds set up in the same test. The skeleton test
 * needs no time, since its mapping is called directly.
 */
#include "game/fx/animation/AnimationLooper.h"
#include "game/fx/animation/SkeletonMapper.h"
#include "game/fx/effects/behaviours/RotateObjectOnDrag.h"
#include "game/fx/effects/particles/KelvossEffectSpawner.h"
#include "game/fx/effects/particles/ParticleAttractor.h"
#include "game/fx/effects/particles/ParticleInfiniteLoop.h"

#include "engine/animation/AnimationFixture.h"

namespace glimmets
{
namespace
{

class EffectBehavioursTest : public AnimationFixture
{
protected:
    static Handle<ParticleSystem> OneParticle(float lifetime)
    {
        const auto system = Spawn<ParticleSystem>();
        system->startLifetime = lifetime;
        system->Emit(1);
        return system;
    }

    static Handle<ParticleAttractor> Attract(Handle<ParticleSystem> system, Vector3 to)
    {
        const auto attractor = system->GetObject().AddComponent<ParticleAttractor>();
        // The target gets an object of its own, so a particle system can be moved without moving
        // what it is drawn to.
        Transform& target = SceneObject::Create("Target")->GetTransform();
        target.SetPosition(to);
        attractor->particleSystem = system;
        attractor->SetTarget(target);
        return attractor;
    }
};

TEST_F(EffectBehavioursTest, AttractedParticlesArriveAsTheyDieOrDecayOnTheTarget)
{
    const auto timed = OneParticle(2);
    timed->GetTransform().SetPosition({1, 0, 0});
    Attract(timed, {5, 0, 0});
    const auto paced = OneParticle(2);
    const auto attractor = Attract(paced, {0, 0, 5});
    attractor->mode = ParticleAttractor::AttractorMode::FixedSpeed;
    attractor->speed = 10;
    attractor->decayRate = 1;

    RunFor(1);
    // Halfway through its life of 2 s, the particle has covered a quarter of the way from x = 1 to
    // x = 5, so it speeds up towards its end.
    EXPECT_NEAR(timed->Particles()[0].position.x, 2, 0.05f);
    EXPECT_EQ(paced->Particles()[0].position, (Vector3{0, 0, 5}));
    // At speed 10 the distance of 5 takes 0.5 s. The other 0.5 s on the target costs an extra 0.5
    // s of life at decayRate 1, so 2 - 1 - 0.5 = 0.5 remains.
    EXPECT_NEAR(paced->Particles()[0].remainingLifetime, 0.5f, 0.05f);
}

TEST_F(EffectBehavioursTest, LoopedParticlesLiveUntilKilled)
{
    const auto system = OneParticle(0.5f);
    const auto loop = system->GetObject().AddComponent<ParticleInfiniteLoop>();
    RunFor(2);
    EXPECT_TRUE(system->IsAlive());
    // Setting kill doesn't remove the particle at once; it may still live out its 0.5 s.
    loop->kill = true;
    RunFor(0.5f);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(EffectBehavioursTest, SpawnedEffectsEndWithTheirParticlesOrTheirLifetime)
{
    Transform& parent = SceneObject::Create("Parent")->GetTransform();
    const auto spawner = Spawn<KelvossEffectSpawner>(parent);
    for (const char* system : {R"({"burst": 1, "lifetime": 0.3})", R"({"looping": true})"})
        spawner->fxPrefabs.push_back(Templates::Build(
            Json::Object{{"name", "Fx"}, {"components", Json::Object{{"ParticleSystem", Json::Parse(system)}}}}));
    spawner->destroyWhenDone = true;
    spawner->lifetime = 1;
    spawner->Play();
    // The children are counted at 0, 0.4, 0.8 and 1.2 s. The burst, with its 0.3 s, is gone by the
    // second count, and the looping effect, which would not end by itself, goes when the spawner's
    // lifetime of 1 s is over.
    for (const int children : {3, 2, 2, 1})
    {
        EXPECT_EQ(parent.ChildCount(), children);
        RunFor(0.4f);
    }
}

TEST_F(EffectBehavioursTest, TheLooperWaitsItsIntervalAfterEachPlay)
{
    const auto looper = Spawn<AnimationLooper>();
    looper->animationToLoop = looper->GetObject().AddComponent<Animation>();
    looper->animationToLoop->clip = Make<AnimationClip>(R"({"length": 1})");
    looper->initialDelayInSeconds = 2;
    looper->secondsBetweenAnimationPlay = 5;
    // Playing starts after the delay at 2 s and the clip of 1 s ends at 3 s. The interval of 5 s
    // runs from that end, not from the start, so the next play comes at 8 s and not at 7 s.
    for (const auto [seconds, playing] : {std::pair{2.0f, true}, {3.0f, false}, {8.0f, true}})
    {
        RunUntil([&] { return looper->animationToLoop->IsPlaying() == playing; });
        EXPECT_NEAR(Time::Now(), seconds, 0.08f);
    }
}

TEST_F(EffectBehavioursTest, ADraggedModelSwingsBackAfterADelay)
{
    const auto rotator = Spawn<RotateObjectOnDrag>();
    Transform& model = rotator->GetTransform();
    rotator->rotateTargets = {model};
    Step();
    rotator->OnDrag({-30, 0});
    RunFor(0.2f);
    // The turn has the opposite sign to the drag and still holds in full after 0.2 s.
    EXPECT_NEAR(model.LocalEulerAngles().y, 50, 0.1f);
    RunFor(3);
    EXPECT_LT(model.LocalEulerAngles().y, 1);
}

TEST_F(EffectBehavioursTest, ASkeletonMustHaveEachBoneOnce)
{
    const auto mapper = Spawn<SkeletonMapper>();
    SkinnedMeshRenderer& mesh = *Spawn<SkinnedMeshRenderer>();
    mapper->rootBoneName = "hip";
    mapper->boneNames = {"hand", "hip"};
    const Handle<Transform> hip = SceneObject::Create("hip")->GetTransform();
    const Handle<Transform> hand = SceneObject::Create("hand")->GetTransform();
    // A bone named in boneNames but not given is a missing key, while one given twice is a bad
    // argument even though none is missing.
    EXPECT_THROW(mapper->MapSkeletonBonesToSkinnedMesh(mesh, {hip}), KeyNotFoundError);
    EXPECT_THROW(mapper->MapSkeletonBonesToSkinnedMesh(mesh, {hip, hand, hip}), ArgumentError);
    // The bones are given in a different order from boneNames, and the root is found by its name.
    mapper->MapSkeletonBonesToSkinnedMesh(mesh, {hip, hand});
    EXPECT_EQ(mesh.rootBone, hip);
}

} // namespace
} // namespace glimmets
