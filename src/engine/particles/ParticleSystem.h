#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Curve.h"
#include "engine/core/Math.h"

#include <random>

namespace engine
{

// A number picked anew for each particle. Written as one number or as [min, max].
struct FloatRange
{
    FloatRange(float constant = 0) : min(constant), max(constant) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

DECLARE_CODEC(FloatRange);

// Position and velocity are in the system's simulation space.
struct Particle
{
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0;
    float remainingLifetime = 0;
    float size = 1;
    // Degrees, and degrees a second.
    float rotation = 0;
    float spin = 0;
    Color color;

    // From 0 at birth to 1 at death.
    float NormalizedAge() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

enum class SimulationSpace
{
    Local,
    World
};
ENUM_NAMES(SimulationSpace, Local, World)

// Where particles are born. From a Point, a Disc and a Box they fly along `direction`, give or take `spread`; from a
// Sphere outwards; from a Circle outwards, lifted towards `direction` by up to `spread`. Disc and Circle lie across
// `direction`.
enum class EmitterShape
{
    Point,
    Sphere,
    Circle,
    Disc,
    Box
};
ENUM_NAMES(EmitterShape, Point, Sphere, Circle, Disc, Box)

// Emits and moves particles, which a ParticleRenderer on the same object draws. Distances and sizes scale with the
// object. It draws on a random source of its own, so that effects never change the course of a game.
class ParticleSystem : public Animated
{
public:
    // Whether a call also goes to the systems on the active objects below.
    enum class Reach
    {
        WithChildren,
        Alone
    };

    static void Describe(Type<ParticleSystem>& type);

    ParticleSystem();

    // Starts emitting from the beginning, or carries on after Simulate or Pause.
    void Play(Reach reach = Reach::WithChildren);
    // Stops emitting; the live particles finish their lives.
    void Stop(Reach reach = Reach::WithChildren);
    void Pause(Reach reach = Reach::WithChildren);
    // Removes the live particles.
    void Clear(Reach reach = Reach::WithChildren);
    // Restarts the system, runs it for that long in fixed steps and leaves it paused.
    void Simulate(float seconds, Reach reach = Reach::WithChildren);
    void Emit(int count);

    // Whether it has particles or is still going to emit.
    bool IsAlive(Reach reach = Reach::WithChildren) const;
    // The live particles, to be read or changed in place.
    std::span<Particle> Particles() { return particles; }
    std::span<const Particle> Particles() const { return particles; }

    // Seconds for which it emits; when looping, the seconds between bursts.
    float duration = 0.1f;
    float startDelay = 0;
    bool looping = false;
    // Starts as if it had already run for a particle's lifetime.
    bool prewarm = false;
    bool playOnAwake = true;
    bool realTime = false;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 256;

    bool emissionEnabled = true;
    int burst = 0;
    float emissionRate = 0;
    float ratePerDistance = 0;
    EmitterShape shape = EmitterShape::Point;
    float radius = 0;
    Vector3 box{1, 1, 1};
    Vector3 direction{0, 1, 0};
    float spread = 0;

    FloatRange startLifetime = 1;
    FloatRange startSpeed = 0;
    FloatRange startSize = 1;
    // Degrees.
    FloatRange startRotation = 0;
    FloatRange spin = 0;
    Color startColor{1, 1, 1, 1};
    // When not empty, each particle takes one of these, multiplied by `startColor`.
    std::vector<Color> palette;

    // Downward acceleration.
    float gravity = 0;
    float drag = 0;
    // Degrees a second around the emitter's `direction`.
    float orbit = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool Animate() override;

private:
    struct Launch
    {
        Vector3 position;
        Vector3 heading;
    };

    std::vector<Handle<ParticleSystem>> Reached(Reach reach) const;
    void Restart();
    void RunFor(float seconds);
    void Step(float seconds);
    void Move(Particle& particle, float seconds) const;
    void EmitDue(float seconds);
    void Spawn(float age, Vector3 worldOffset);
    Launch PickLaunch();
    Vector3 PickDirection(float maxDegreesOffAxis);
    float Pick(FloatRange range);
    // How many simulation units one authored unit is.
    float UnitScale() const;

    std::vector<Particle> particles;
    bool emitting = false;
    bool paused = false;
    bool warmUpDue = false;
    // Seconds since emission began; negative during the start delay.
    double time = 0;
    int burstsDone = 0;
    // Parts of a particle that are owed to the two rates.
    float owedToTime = 0;
    float owedToDistance = 0;
    std::optional<Vector3> lastPosition;
    std::minstd_rand random;
};

} // namespace engine
