// Carries the game server's replies to the main thread.
#pragma once

#include "game/services/ReplyQueue.h"

#include <fmt/format.h>

namespace glimmets::Quarb
{

class CallbackQueue : public ReplyQueue
{
public:
    using LogErrorDelegate = std::function<void(const std::string&)>;

    static constexpr std::size_t pendingMaxSize = 1024;
    // Told of callbacks that throw. While it is unset, their errors are dropped.
    static inline LogErrorDelegate errorLogger;

    CallbackQueue() : ReplyQueue(pendingMaxSize) {}

private:
    void ReportFailure(const char* name, const std::exception& error) override
    {
        if (errorLogger)
            errorLogger(fmt::format("Quarb Server callback \"{0}\" threw exception: {1}", name, error.what()));
    }
};

} // namespace glimmets::Quarb
