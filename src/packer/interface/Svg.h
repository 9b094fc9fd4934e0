// Draws SVG documents, and cuts a sprite sheet into one small document for each of its sprites.
#pragma once

#include "engine/render/Image.h"
#include "engine/widgets/layout/Placement.h"
#include "packer/source/Node.h"

namespace packer
{

class SourceTree;

inline constexpr std::string_view spriteSheetSuffix = ".sprites.svg";

struct SpriteSource
{
    /// Its own name first, then its aliases.
    std::vector<std::string> names;
    engine::Vector2 size;
    engine::Insets border;
    /// A whole SVG document.
    std::string drawing;
    Place place;
};

/// The sprites of every sheet, with families expanded. The definitions of all sheets are open to each.
std::vector<SpriteSource> ReadSpriteSheets(const SourceTree& sources);

/// Draws at `scale` pixels to a unit of the document's own size.
engine::Image DrawSvg(std::string_view document, float scale, const Place& place);

} // namespace packer
