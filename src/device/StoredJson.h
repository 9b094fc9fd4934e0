// The small JSON files in which the device's services keep their state.
#pragma once

#include "engine/core/Type.h"

namespace device
{

// Calls `read` with the file's contents, if there is such a file. One that is damaged is set aside under another
// name, never over an earlier one.
void ReadStored(std::string_view name, const std::function<void(const engine::Json&)>& read);
void WriteStored(std::string_view name, const engine::Json& contents);

template <class T>
T LoadStored(std::string_view name)
{
    T value{};
    ReadStored(name, [&](const engine::Json& json) { value = engine::FromJson<T>(json); });
    return value;
}

// A file that is the only key to something is kept twice, the second copy under the name with ".backup" added, both
// written the same safe way. Reading takes the first copy that `read` accepts (it throws for one that it cannot use)
// and brings the other in line; a damaged first copy is set aside before the second restores it. When neither can be
// read, both stay exactly as they are, for someone to rescue.
enum class TwoCopies
{
    None,
    Read,
    Unreadable
};
TwoCopies ReadKeptTwice(std::string_view name, const std::function<void(const engine::Json&)>& read);
void WriteKeptTwice(std::string_view name, const engine::Json& contents);

} // namespace device
