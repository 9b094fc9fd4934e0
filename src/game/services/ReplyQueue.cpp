#include "game/services/ReplyQueue.h"

#include "engine/core/Errors.h"

namespace glimmets
{

void ReplyQueue::Queue(OnCallbackFunction callbackAction, const char* name)
{
    const std::lock_guard guard(lock);
    if (pending.size() >= capacity)
        throw engine::InvalidOperationError("Maximum pending callback size exceeded");
    pending.push_back({std::move(callbackAction), name});
}

void ReplyQueue::Process()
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
            ReportFailure(entry.name, error);
        }
    }
}

} // namespace glimmets
