// The small JSON files in which the device's services keep their state.
#pragma once

#include "engine/core/Type.h"

namespace device
{

// A file that is the only key to something is kept twice, the second copy under the name with ".backup" added, both
// written the same safe way and sealed with a checksum of their contents (`contents` must be an object). Reading
// takes the first copy that matches its checksum and that `read` accepts (it throws for one that it cannot use); a
// damaged first copy is set aside before the second restores it. A copy without a checksum, from before there were
// any, is accepted as it stands. Reading never writes over an intact second copy: it only makes a missing one, and
// sets a damaged one aside and makes it again.
// When neither can be read, both stay exactly as they are, for someone to rescue.
enum class TwoCopies
{
    None,
    Read,
    Unreadable
};
TwoCopies ReadKeptTwice(std::string_view name, const std::function<void(const engine::Json&)>& read);
void WriteKeptTwice(std::string_view name, const engine::Json& contents);
// Moves both copies out of the way, under names that no earlier file holds, so that the next write starts anew.
void SetAsideKeptTwice(std::string_view name);

} // namespace device
