/*
 * Gives each Tracked object a Life with its own id, marks that Life dead on destruction, and words
 * the error for using a dead or empty handle.
 */
#include "engine/core/Object.h"

#include "engine/core/Errors.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeInfo.h"

namespace engine
{

Tracked::Tracked()
{
    // Atomic, so objects made on different threads get different ids, from 1 up.
    static std::atomic<std::uint64_t> lastId = 0;
    life = std::make_shared<Life>(Life{++lastId});
}

Tracked::~Tracked()
{
    EndLife();
}

void detail::ThrowDeadHandle(const std::type_info& type, bool wasSet)
{
    throw NullReferenceError(
        fmt::format("{} was used but {}", ReadableName(type), wasSet ? "its object is destroyed" : "is empty"));
}

} // namespace engine
