/*
 * Holds one ambient colour for all callers, which reads as black until it is set.
 */
#include "engine/render/Lighting.h"

#include "engine/core/Lifetime.h"

namespace engine
{
namespace
{

RunState<std::optional<Color>> ambient;

} // namespace

Color Lighting::Ambient()
{
    return ambient->value_or(Color::black);
}

void Lighting::SetAmbient(Color color)
{
    *ambient = color;
}

} // namespace engine
