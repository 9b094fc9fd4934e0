#pragma once

#include "packer/source/Node.h"

namespace packer
{

/// Lays `changes` over `base`. Maps merge member by member and lists of children child by child; a `name+` member
/// appends to a list, a `$Name` member changes the descendant of that name, and `false` removes a map. Anything
/// else replaces what was there.
void Merge(Node& base, Node changes);

} // namespace packer
