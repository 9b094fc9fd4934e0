/*
 * Gathers messages in a set under a mutex, turning exceptions into entries so that the work around
 * a failure can go on.
 */
#include "packer/Problems.h"

namespace packer
{

void Problems::Add(const Place& place, const std::string& message)
{
    Add(PackError(place, message));
}

void Problems::Add(const PackError& error)
{
    const std::scoped_lock lock(mutex);
    messages.insert(error.what());
}

bool Problems::Guard(Place place, const std::function<void()>& work)
{
    try
    {
        work();
        return true;
    }
    catch (const PackError& error)
    {
        // The innermost place wins, as it is the most exact; `place` serves errors that have none.
        Add(error.hasPlace ? error : PackError(place, error.text));
    }
    catch (const std::exception& error)
    {
        // Exceptions not derived from std::exception pass through to the caller.
        Add(place, error.what());
    }
    return false;
}

std::vector<std::string> Problems::All() const
{
    const std::scoped_lock lock(mutex);
    return {messages.begin(), messages.end()};
}

} // namespace packer
