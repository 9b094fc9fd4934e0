// Names a scene object by its place in the hierarchy. Recordings of the interface store these paths.
#pragma once

#include "game/Prelude.h"

namespace glimmets::DebugUtil
{
/// "Root/Child/Name"
inline std::string GetHeirarchyPath(const SceneObject& object)
{
    return object.Path();
}

inline std::string GetHeirarchyPath(const Component& component)
{
    return component.GetObject().Path();
}
} // namespace glimmets::DebugUtil
