/*
 * Times two physics workloads in a crowded arena: a chain of reflected sphere casts, and whole
 * fixed steps with balls in motion. Each benchmark builds its own arena before the timed loop, so
 * the setup is not measured. The arena resets the frame loop when it is destroyed, at the end of
 * the benchmark.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>

namespace engine
{
namespace
{

// Four walls around a grid of 12 balls and 18 boxes, which bounce without loss.
class CrowdedArena
{
public:
    CrowdedArena()
    {
        elastic.SetBounciness(1);
        for (const float side : {-1.0f, 1.0f})
        {
            Place<BoxCollider>({side * 7, 0, 0}).SetSize({1, 4, 22});
            Place<BoxCollider>({0, 0, side * 10}).SetSize({15, 4, 1});
        }
        // Rows of five: columns 0, 2 and 4 hold boxes, columns 1 and 3 balls, so six rows make 18
        // boxes and 12 balls.
        for (int cell = 0; cell < 30; ++cell)
        {
            // The integer division gives the row. Cell 7 is column 2 of row 1, which puts it at x
            // = 0, z = -4.5.
            const Vector3 position{static_cast<float>(cell % 5) * 2.5f - 5, 0, static_cast<float>(cell / 5) * 3 - 7.5f};
            if (cell % 5 % 2 == 0)
            {
                Place<BoxCollider>(position);
                continue;
            }
            const auto body = Place<SphereCollider>(position).GetObject().AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            // Headings depend on the cell number alone, 47 degrees for cell 1 and 141 for cell 3,
            // so each run starts alike.
            body->SetVelocity(Quaternion::Euler(0, static_cast<float>(cell) * 47, 0) * Vector3{0, 0, 30});
        }
    }

    ~CrowdedArena() { FrameLoop::Reset(); }

private:
    template <class T>
    T& Place(Vector3 position)
    {
        const Handle<T> collider = SceneObject::Create("Piece")->AddComponent<T>();
        collider->GetTransform().SetPosition(position);
        collider->SetMaterial(elastic);
        return *collider;
    }

    PhysicsMaterial elastic;
};

void SphereCastsOfTenBounces(benchmark::State& state)
{
    constexpr float radius = 0.5f;
    const CrowdedArena arena;
    for ([[maybe_unused]] auto _ : state)
    {
        Vector3 origin;
        Vector3 direction{0.8f, 0, 0.6f};
        for (int bounce = 0; bounce < 10; ++bounce)
        {
            // The walls stand 14 by 20 apart, so a reach of 60 spans the arena from any point
            // inside. Taking the first hit relies on there being one.
            const RaycastHit hit = Physics::SphereCastAll(origin, radius, direction, 60).at(0);
            // The centre of the sphere at the moment of contact, one radius off the surface, from
            // where the next cast starts.
            origin = hit.point + hit.normal * radius;
            direction = Vector3::Reflect(direction, hit.normal);
        }
        // Without this the compiler could drop the casts, as nothing else uses their result.
        benchmark::DoNotOptimize(origin);
    }
}
BENCHMARK(SphereCastsOfTenBounces)->Unit(benchmark::kMicrosecond);

void FixedStepWithTwelveRollingBalls(benchmark::State& state)
{
    const CrowdedArena arena;
    for ([[maybe_unused]] auto _ : state)
        FrameLoop::Step(Time::fixedDeltaTime);
}
BENCHMARK(FixedStepWithTwelveRollingBalls)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
