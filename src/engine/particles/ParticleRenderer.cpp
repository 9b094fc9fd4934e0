/*
 * Turns each live particle of the ParticleSystem on the same object into one quad that faces the
 * camera, follows its flight or lies on the ground. Draw and GetBounds each work out position,
 * size and stretch in world space, so a change to one has to be matched in the other.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine
{

REGISTER_TYPE(ParticleRenderer, EffectRenderer);

void ParticleRenderer::Describe(Type<ParticleRenderer>& type)
{
    type.Field("facing", &ParticleRenderer::facing);
    type.Field("sizeOverLife", &ParticleRenderer::sizeOverLife);
    type.Field("stretch", &ParticleRenderer::stretch);
    type.Field("flutter", &ParticleRenderer::flutter);
}

std::pair<Vector3, Vector3> ParticleRenderer::Axes(const Particle& particle, Vector3 worldVelocity,
                                                   const Transform& viewer) const
{
    if (facing == Facing::Velocity)
    {
        // Only the part of the velocity across the view counts. A particle flying straight at the
        // viewer has none and falls through to the camera's axes. With stretch 0.5, a seen speed
        // of 4 and a scale of 2, the length is 1 + 0.5 * 4 / 2 = 2 times the size.
        const Vector3 seen = Vector3::ProjectOnPlane(worldVelocity, viewer.Forward());
        if (const Vector3 along = seen.Normalized(); along != Vector3::zero)
            return {Vector3::Cross(along, viewer.Forward()), along * (1 + stretch * seen.Magnitude() / UnitScale())};
    }
    const Vector3 right = facing == Facing::Ground ? Vector3::right : viewer.Right();
    const Vector3 up = facing == Facing::Ground ? Vector3::forward : viewer.Up();
    const float sine = std::sin(particle.rotation * Math::degToRad);
    const float cosine = std::cos(particle.rotation * Math::degToRad);
    // With flutter 2 the height shrinks to nothing at 0.25 and 0.75 seconds of life left and is
    // full at 0.5. With flutter 0 the cosine stays 1.
    const float turnedOver = std::abs(std::cos(particle.remainingLifetime * flutter * Math::pi));
    return {right * cosine - up * sine, (up * cosine + right * sine) * turnedOver};
}

void ParticleRenderer::Draw(DrawList& list)
{
    const auto system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty())
        return;
    const bool isLocal = system->simulationSpace == SimulationSpace::Local;
    const Matrix4 toWorld = isLocal ? GetTransform().LocalToWorld() : Matrix4();
    // In world space the system has already multiplied the size by the object's scale at birth, so
    // scaling here would count it twice.
    const float scale = isLocal ? UnitScale() : 1;

    std::vector<Vertex> corners;
    corners.reserve(system->Particles().size() * 4);
    for (const Particle& particle : system->Particles())
    {
        const float age = particle.NormalizedAge();
        const float size = particle.size * scale * sizeOverLife.Evaluate(age);
        const Color32 color = ColorAt(particle.color, age);
        const Vector3 centre = toWorld.MultiplyPoint(particle.position);
        const auto [right, up] =
            Axes(particle, toWorld.MultiplyVector(particle.velocity), list.GetCamera().GetTransform());
        for (const Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}})
            corners.push_back({centre + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, uv, color});
    }
    list.AddQuads(Style(), corners);
}

Bounds ParticleRenderer::GetBounds() const
{
    const auto system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty())
        return Renderer::GetBounds();
    const bool isLocal = system->simulationSpace == SimulationSpace::Local;
    const Matrix4 toWorld = isLocal ? GetTransform().LocalToWorld() : Matrix4();
    const float scale = isLocal ? UnitScale() : 1;

    std::optional<Bounds> bounds;
    for (const Particle& particle : system->Particles())
    {
        const float size = particle.size * scale * sizeOverLife.Evaluate(particle.NormalizedAge());
        // Takes the whole speed, not just the part that one viewer sees, so that the box holds for
        // a camera on any side.
        const float length = facing == Facing::Velocity
                                 ? 1 + stretch * toWorld.MultiplyVector(particle.velocity).Magnitude() / UnitScale()
                                 : 1;
        // A turned picture reaches out to its corners.
        const Bounds around{toWorld.MultiplyPoint(particle.position), Vector3::one * (std::abs(size) * length * 1.5f)};
        if (bounds)
            bounds->Encapsulate(around);
        else
            bounds = around;
    }
    // Has a value here, since the early return has dealt with a system without particles.
    return *bounds;
}

} // namespace engine
