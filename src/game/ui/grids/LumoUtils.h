// Scrolls a view so that one element of the grid inside it shows.
#pragma once

#include "engine/widgets/scroll/ScrollView.h"
#include "game/ui/grids/UIGrid.h"

namespace glimmets
{

namespace LumoUtils
{
enum class EAnchors
{
    TOP = 0,
    LEFT = 0,
    CENTER = 1,
    BOTTOM = 2,
    RIGHT = 2
};

/// For a grid that is sorted by name.
void FocusScrollViewGridElement(ScrollView& scroll, UIGrid& grid, const SceneObject& target, EAnchors anchor);
void FocusScrollViewGridElement(ScrollView& scroll, UIGrid& grid, int targetIndex, int count, EAnchors anchor);
} // namespace LumoUtils

} // namespace glimmets
