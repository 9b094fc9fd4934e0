#pragma once

#include "engine/core/Log.h"
#include "game/services/ReplyQueue.h"

namespace glimmets::Ambervault
{

/// Carries the backend's replies to the main thread. A callback that throws is logged.
class CallbackQueue : public ReplyQueue
{
public:
    static constexpr size_t pendingMaxSize = 256;

    CallbackQueue() : ReplyQueue(pendingMaxSize) {}

private:
    void ReportFailure(const char* name, const std::exception& error) override
    {
        engine::Log::Error(fmt::format("Ambervault Server callback \"{}\" threw exception: {}", name, error.what()));
    }
};

} // namespace glimmets::Ambervault
