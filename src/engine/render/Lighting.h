#pragma once

#include "engine/core/Math.h"

namespace engine
{

/// The light of the scene. The key light is fixed to the camera, so that a model looks alike wherever it is shown.
class Lighting
{
public:
    /// Added to the shaded side of lit surfaces. Black at first.
    static Color Ambient();
    static void SetAmbient(Color color);
};

} // namespace engine
