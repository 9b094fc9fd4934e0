// On a power-up's model: shows the icon of its kind.
#pragma once

#include "engine/particles/ParticleRenderer.h"
#include "game/Prelude.h"

namespace glimmets
{

class PowerUpObject : public Component
{
public:
    static void Describe(Type<PowerUpObject>& type);

    // It appears once it has loaded.
    void SetIcon(const std::string& iconPath);

private:
    Handle<ParticleRenderer> iconRenderer;
};

} // namespace glimmets
