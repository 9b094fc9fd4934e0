// Finds what a script names.
#pragma once

#include "engine/scene/SceneObject.h"

namespace driver
{

// The active objects that a name stands for, in the order of the scene. The name is that of an object or of a component
// type, or "@" and what the game calls a thing in play: "@blizzard" is the fighter of that kind and "@First Bounce"
// that mission's tile on a map. "A/B" is a B anywhere below an A, and "A#2" only the second A.
std::vector<engine::Handle<engine::SceneObject>> FindActive(std::string_view name);

} // namespace driver
