#pragma once

#include "packer/art/Solid.h"
#include "packer/source/Node.h"

namespace packer
{

/// Whether a key names a shape, as `sphere` does.
bool IsShapeKey(std::string_view key);

/// The shape that a node describes, if any. `detail` scales how finely curves are divided.
std::optional<Solid> BuildShape(const Node& node, float detail);

} // namespace packer
