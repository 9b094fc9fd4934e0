#pragma once

#include "packer/PackJob.h"

namespace packer
{

/// Packs an authored object with its children as a template or a scene (`kind`) at a path. It is checked against the
/// registered classes, and built once when everything else has been packed.
void EmitTemplate(PackJob& job, Node object, const std::string& path, const std::string& kind = "template");

} // namespace packer
