#pragma once

#include "game/ui/grids/DynamicContent.h"

namespace glimmets::DynamicContent
{

/// One row of a list whose rows are made from several templates.
struct Entry
{
    Handle<SceneObject> Prefab;
    std::any Context;
};

} // namespace glimmets::DynamicContent
