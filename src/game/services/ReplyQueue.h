// Carries callbacks from the network's threads to the main thread. The lock is never held while one runs.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace glimmets
{

class ReplyQueue
{
public:
    using OnCallbackFunction = std::function<void()>;

    explicit ReplyQueue(std::size_t capacity) : capacity(capacity) {}
    virtual ~ReplyQueue() = default;

    // From any thread. `name` identifies the callback should it throw. Throws when the queue is full.
    void Queue(OnCallbackFunction callbackAction, const char* name = "reply");
    // Runs what was queued before this call; what is queued meanwhile waits for the next.
    void Process();

private:
    struct Entry
    {
        OnCallbackFunction callback;
        const char* name;
    };

    virtual void ReportFailure(const char* name, const std::exception& error) = 0;

    std::size_t capacity;
    std::mutex lock;
    std::vector<Entry> pending;
};

} // namespace glimmets
