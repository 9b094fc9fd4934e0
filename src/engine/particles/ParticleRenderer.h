#pragma once

#include "engine/particles/EffectRenderer.h"

namespace engine
{

struct Particle;

// Draws the particles of the ParticleSystem on its object as flat pictures.
class ParticleRenderer : public EffectRenderer
{
public:
    // Velocity turns the picture's top the way the particle flies; Ground lays it flat, its top towards +z.
    enum class Facing
    {
        Camera,
        Velocity,
        Ground
    };

    static void Describe(Type<ParticleRenderer>& type);

    void Draw(DrawList& list) override;
    /// Round the live particles, each as large as it can be drawn from any side.
    Bounds GetBounds() const override;

    Facing facing = Facing::Camera;
    Curve sizeOverLife{1};
    // With Facing::Velocity: how many times its size a particle grows in length for each unit of speed.
    float stretch = 0;
    // How many times a second the picture seems to turn over, like falling paper.
    float flutter = 0;

private:
    // The directions of the picture's right and top, in units of its size.
    std::pair<Vector3, Vector3> Axes(const Particle& particle, Vector3 worldVelocity, const Transform& viewer) const;
};

ENUM_NAMES(ParticleRenderer::Facing, Camera, Velocity, Ground)

} // namespace engine
