#pragma once

#include "packer/source/Node.h"

namespace packer
{

/// Calls one of the functions that expressions offer.
Node CallFunction(std::string_view name, const std::vector<Node>& arguments, const Place& place);

/// Applies an arithmetic, comparing or range operator.
Node ApplyOperator(std::string_view symbol, const Node& left, const Node& right, const Place& place);

} // namespace packer
