/*
 * Lends the packed bytes to a callback; those that come from the reader are gone once `use`
 * returns.
 */
#include "engine/io/PackedBytes.h"

#include "engine/core/Errors.h"

namespace engine
{

void PackedBytes::Use(const std::function<void(ByteView)>& use) const
{
    if (!reader)
        return use(bytes);
    const std::string read = reader();
    if (read.size() < skip)
        throw FormatError("A packed asset reads back shorter than it was");
    use(AsBytes(read).subspan(skip));
}

} // namespace engine
