#pragma once

#include "packer/source/Node.h"

namespace packer
{

/// The documents of a YAML text. Malformed text and a key given twice throw a `PackError`.
std::vector<Node> ParseYaml(const std::string& text, std::string_view fileName);

} // namespace packer
