/*
 * Emits particles by time, by distance travelled and in bursts, and moves them until their
 * lifetime runs out. Each frame Animate calls Step, which moves the live particles, lets EmitDue
 * spawn the new ones and then removes the dead. Simulate and the warm-up drive the same Step
 * through RunFor, in fixed steps. The flags emitting and paused decide whether Play restarts a
 * system or resumes it, and particles are stored in simulation space throughout.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{

// A move longer than this in one frame is a jump to a new place, which leaves no particles on the way.
constexpr float longestTravel = 6;

// Counts the systems of a run, to give each its own seed.
RunState<uint32_t> systemsMade;

} // namespace

// A lone 3 is read as the range from 3 to 3 and written back as [3, 3], which reads the same.
void Codec<FloatRange>::Read(const Json& json, FloatRange& value, ReadContext&)
{
    value = json.IsArray() ? FloatRange(json.At(size_t{0}).AsFloat(), json.At(size_t{1}).AsFloat()) : json.AsFloat();
}

Json Codec<FloatRange>::Write(const FloatRange& value)
{
    return Json::Array{value.min, value.max};
}

REGISTER_TYPE(ParticleSystem, Component);

void ParticleSystem::Describe(Type<ParticleSystem>& type)
{
    type.Field("duration", &ParticleSystem::duration);
    type.Field("delay", &ParticleSystem::startDelay);
    type.Field("looping", &ParticleSystem::looping);
    type.Field("prewarm", &ParticleSystem::prewarm);
    type.Field("playOnAwake", &ParticleSystem::playOnAwake);
    type.Field("realTime", &ParticleSystem::realTime);
    type.Field("space", &ParticleSystem::simulationSpace);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("emission", &ParticleSystem::emissionEnabled);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("rate", &ParticleSystem::emissionRate);
    type.Field("ratePerDistance", &ParticleSystem::ratePerDistance);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("box", &ParticleSystem::box);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("lifetime", &ParticleSystem::startLifetime);
    type.Field("speed", &ParticleSystem::startSpeed);
    type.Field("size", &ParticleSystem::startSize);
    type.Field("rotation", &ParticleSystem::startRotation);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("color", &ParticleSystem::startColor);
    type.Field("palette", &ParticleSystem::palette);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("orbit", &ParticleSystem::orbit);
}

// Multiplying moves neighbouring counts far apart, as this generator starts out alike from seeds
// that are close. Counts 1 and 2 give 2654435761 and, after 32-bit wrap-around, 1013904226.
ParticleSystem::ParticleSystem() : Animated(Stage::Particles), random(++*systemsMade * 2654435761u) {}

// Even Reach::Alone asks for the systems of the whole object, not just this one. Below an inactive
// object no children are reached.
std::vector<Handle<ParticleSystem>> ParticleSystem::Reached(Reach reach) const
{
    std::vector<Handle<ParticleSystem>> systems = GetComponents<ParticleSystem>();
    if (reach == Reach::WithChildren && GetObject().ActiveInHierarchy())
        systems = GetComponentsInChildren<ParticleSystem>();
    return systems;
}

void ParticleSystem::Play(Reach reach)
{
    for (const auto& system : Reached(reach))
    {
        // A paused system resumes where it was and one already emitting is left alone; only an
        // idle one restarts. Particles still alive stay in each case.
        if (!std::exchange(system->paused, false) && !system->emitting)
            system->Restart();
        system->StartAnimating();
    }
}

void ParticleSystem::Stop(Reach reach)
{
    for (const auto& system : Reached(reach))
    {
        // The pause is lifted too, or the live particles would stay frozen instead of finishing
        // their lives.
        system->emitting = system->paused = false;
        system->StartAnimating();
    }
}

void ParticleSystem::Pause(Reach reach)
{
    for (const auto& system : Reached(reach))
        system->paused = true;
}

void ParticleSystem::Clear(Reach reach)
{
    for (const auto& system : Reached(reach))
        system->particles.clear();
}

void ParticleSystem::Simulate(float seconds, Reach reach)
{
    for (const auto& system : Reached(reach))
    {
        system->particles.clear();
        // The same particles every time, so that a system simulated anew each frame moves smoothly.
        system->random.seed();
        system->Restart();
        system->RunFor(seconds);
        system->paused = true;
    }
}

void ParticleSystem::Emit(int count)
{
    // Goes straight to Spawn, so it works without Play and with emission disabled, but
    // maxParticles still holds.
    for (int i = 0; i < count; ++i)
        Spawn(0, {});
    StartAnimating();
}

bool ParticleSystem::IsAlive(Reach reach) const
{
    return std::ranges::any_of(Reached(reach), [](const Handle<ParticleSystem>& system) {
        return system->IsActiveAndEnabled() && (system->emitting || !system->particles.empty());
    });
}

void ParticleSystem::OnEnable()
{
    if (playOnAwake || emitting)
        Play(Reach::Alone);
}

void ParticleSystem::OnDisable()
{
    emitting = paused = false;
    particles.clear();
}

void ParticleSystem::Restart()
{
    emitting = true;
    time = -startDelay;
    burstsDone = 0;
    owedToTime = owedToDistance = 0;
    // Forgetting the last position keeps a system that restarts elsewhere from emitting along the
    // way there.
    lastPosition.reset();
    warmUpDue = prewarm;
}

// With a fixed step of 0.02, 0.05 seconds become two steps and a rest of 0.01. The last step runs
// even when the rest is zero, so simulating 0 seconds still sets off a burst that has no delay.
void ParticleSystem::RunFor(float seconds)
{
    const int steps = Math::FloorToInt(seconds / Time::fixedDeltaTime);
    for (int i = 0; i < steps; ++i)
        Step(Time::fixedDeltaTime);
    Step(std::max(0.0f, seconds - static_cast<float>(steps) * Time::fixedDeltaTime));
}

bool ParticleSystem::Animate()
{
    if (paused || !IsActiveAndEnabled())
        return false;
    Step(realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    return emitting || !particles.empty();
}

// Live particles move before new ones are emitted, because Spawn already ages a newcomer by its
// share of the step. The warm-up flag is cleared before RunFor, which calls Step again and would
// otherwise never end.
void ParticleSystem::Step(float seconds)
{
    // Not on activation, as whoever spawns an effect places and colours it only afterwards.
    if (std::exchange(warmUpDue, false))
        RunFor(startDelay + startLifetime.max);
    for (Particle& particle : particles)
        Move(particle, seconds);
    if (emitting)
        EmitDue(seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

float ParticleSystem::UnitScale() const
{
    return simulationSpace == SimulationSpace::World ? std::abs(GetTransform().WorldScale().x) : 1;
}

void ParticleSystem::Move(Particle& particle, float seconds) const
{
    const Transform& transform = GetTransform();
    const bool isLocal = simulationSpace == SimulationSpace::Local;
    if (gravity != 0)
    {
        const Vector3 down = isLocal ? transform.InverseTransformDirection(Vector3::down) : Vector3::down;
        particle.velocity += down * (gravity * UnitScale() * seconds);
    }
    // The clamp stops a long step from reversing the flight: drag 2 leaves 0.8 of the velocity
    // after 0.1 seconds and nothing after a step of 1 second.
    particle.velocity *= Math::Clamp01(1 - drag * seconds);
    particle.position += particle.velocity * seconds;
    if (orbit != 0)
    {
        const Vector3 centre = isLocal ? Vector3::zero : transform.Position();
        const auto turn =
            Quaternion::AngleAxis(orbit * seconds, isLocal ? direction : transform.TransformDirection(direction));
        particle.position = centre + turn * (particle.position - centre);
        particle.velocity = turn * particle.velocity;
    }
    particle.rotation += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
}

void ParticleSystem::EmitDue(float seconds)
{
    // Counts only the time after the delay: from -0.01, a step of 0.02 yields 0.01 seconds of
    // emission.
    const double before = std::max(time, 0.0);
    time += seconds;
    if (time < 0)
        return;
    // The first burst comes as the delay ends. When looping with duration 2, others follow at 2, 4
    // and so on, at most one a step.
    if (burstsDone == 0 || (looping && time >= burstsDone * duration))
    {
        ++burstsDone;
        for (int i = 0; i < burst && emissionEnabled; ++i)
            Spawn(0, {});
    }

    const Vector3 position = GetTransform().Position();
    const float scale = std::max(std::abs(GetTransform().WorldScale().x), 1e-6f);
    Vector3 wayBack = lastPosition.value_or(position) - position;
    if (wayBack.Magnitude() > longestTravel * scale)
        wayBack = {};
    lastPosition = position;

    // Each particle is born at its own moment and place within the step, so that streams come out even.
    const auto emitSpread = [&](float& owed, float added) {
        for (owed += emissionEnabled ? added : 0; owed >= 1; --owed)
        {
            // With 0.5 owed and 2 added, 2.5 are due: two particles are born, 0.75 and 0.25 of the
            // step ago, and 0.5 is carried over. When nothing is added, less than 1 is owed and
            // the division is not reached.
            const float ago = Math::Clamp01((owed - 1) / added);
            Spawn(ago * seconds, wayBack * ago);
        }
    };
    const double end = looping ? time : std::min<double>(time, duration);
    emitSpread(owedToTime, emissionRate * static_cast<float>(std::max(end - before, 0.0)));
    emitSpread(owedToDistance, ratePerDistance * wayBack.Magnitude() / scale);
    emitting = looping || time < duration;
}

void ParticleSystem::Spawn(float age, Vector3 worldOffset)
{
    // Particles that died in this step still count, as they are removed only at its end.
    if (std::cmp_greater_equal(particles.size(), maxParticles))
        return;
    const Launch launch = PickLaunch();
    Particle particle;
    particle.position = launch.position;
    particle.velocity = launch.heading * Pick(startSpeed);
    particle.startLifetime = particle.remainingLifetime = Pick(startLifetime);
    particle.size = Pick(startSize) * UnitScale();
    particle.rotation = Pick(startRotation);
    particle.spin = Pick(spin);
    particle.color = palette.empty() ? startColor : startColor * palette[random() % palette.size()];
    if (simulationSpace == SimulationSpace::World)
    {
        // The point takes on the object's place, turn and scale, but a direction is only turned,
        // so the speed is scaled separately. Both must happen before Move, which expects
        // simulation space.
        particle.position = GetTransform().TransformPoint(particle.position) + worldOffset;
        particle.velocity = GetTransform().TransformDirection(particle.velocity) * UnitScale();
    }
    Move(particle, age);
    particles.push_back(particle);
}

ParticleSystem::Launch ParticleSystem::PickLaunch()
{
    // Shapes are worked out around +y and then turned towards `direction`.
    const Quaternion aim = Quaternion::FromToRotation(Vector3::up, direction);
    const auto pickOutward = [&] { return Quaternion::AngleAxis(Pick({0, 360}), Vector3::up) * Vector3::forward; };
    switch (shape)
    {
    case EmitterShape::Sphere:
    {
        const Vector3 outward = PickDirection(180);
        // The cube root fills the volume evenly: a pick of 0.125 lands at half the radius, within
        // which lies an eighth of the sphere.
        return {outward * (radius * std::cbrt(Pick({0, 1}))), outward};
    }
    case EmitterShape::Circle:
    {
        const Vector3 outward = pickOutward();
        const float lift = Pick({0, spread}) * Math::degToRad;
        return {aim * outward * radius, aim * (outward * std::cos(lift) + Vector3::up * std::sin(lift))};
    }
    case EmitterShape::Disc:
    {
        const Vector3 outward = pickOutward();
        // The square root does the same for an area: a pick of 0.25 lands at half the radius.
        return {aim * outward * (radius * std::sqrt(Pick({0, 1}))), aim * PickDirection(spread)};
    }
    case EmitterShape::Box:
        // The box keeps to the axes of the object; only the heading is turned.
        return {Vector3::Scale(box, {Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})}),
                aim * PickDirection(spread)};
    default:
        return {{}, aim * PickDirection(spread)};
    }
}

Vector3 ParticleSystem::PickDirection(float maxDegreesOffAxis)
{
    // Equal bands of height cover equal areas of a sphere, so an even pick of height spreads
    // directions evenly. 60 degrees picks from 0.5 to 1, and 180 from -1 to 1, the whole sphere.
    const float height = Pick({std::cos(maxDegreesOffAxis * Math::degToRad), 1});
    const float around = Pick({0, 2 * Math::pi});
    // Rounding can bring the height just past 1, and the root of a negative number would be NaN.
    const float across = std::sqrt(std::max(0.0f, 1 - height * height));
    return {across * std::cos(around), height, across * std::sin(around)};
}

// Both ends can come up or nearly so, and a constant range uses up a random number too.
float ParticleSystem::Pick(FloatRange range)
{
    return Math::Lerp(range.min, range.max, static_cast<float>(random()) / static_cast<float>(random.max()));
}

} // namespace engine
