// Carries callbacks from the network's threads to the main thread. The lock is never held while one runs.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace glimmets::Quarb
{

class CallbackQueue
{
public:
    using OnCallbackFunction = std::function<void()>;
    using LogErrorDelegate = std::function<void(const std::string&)>;

    static constexpr std::size_t pendingMaxSize = 1024;
    // Told of callbacks that throw. While it is unset, their errors are dropped.
    static inline LogErrorDelegate errorLogger;

    // From any thread. `name` identifies the callback to the error logger. Throws when the queue is full.
    void Queue(OnCallbackFunction callbackAction, const char* name = "reply");
    // Runs what was queued before this call; what is queued meanwhile waits for the next.
    void Process();

private:
    struct Entry
    {
        OnCallbackFunction callback;
        const char* name;
    };

    std::mutex lock;
    std::vector<Entry> pending;
};

} // namespace glimmets::Quarb
