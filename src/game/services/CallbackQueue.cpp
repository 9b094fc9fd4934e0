#include "game/services/CallbackQueue.h"

#include "engine/core/Errors.h"

namespace glimmets::Quarb
{

void CallbackQueue::Queue(OnCallbackFunction callbackAction, const char* name)
{
    const std::lock_guard guard(lock);
    if (pending.size() >= pendingMaxSize)
        throw engine::InvalidOperationError("Maximum pending callback size exceeded");
    pending.push_back({std::move(callbackAction), name});
}

void CallbackQueue::Process()
{
    std::vector<Entry> executing;
    {
        const std::lock_guard guard(lock);
        executing.swap(pending);
    }
    for (const Entry& entry : executing)
    {
        try
        {
            entry.callback();
        }
        catch (const std::exception& error)
        {
            if (errorLogger)
                errorLogger(
                    fmt::format("Quarb Server callback \"{0}\" threw exception: {1}", entry.name, error.what()));
        }
    }
}

} // namespace glimmets::Quarb
