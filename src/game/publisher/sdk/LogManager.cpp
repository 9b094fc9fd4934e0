/*
 * Writes a text to the engine's log when the current level reaches the one that the text's
 * priority needs.
 */
#include "game/publisher/sdk/LogManager.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace glimmets::TarnwickEngineExample
{

LogManager& LogManager::GetInstance()
{
    static engine::RunState<LogManager> instance;
    return *instance;
}

void LogManager::DebugLogToConsole(std::string_view text, LoggingPriority priority) const
{
    // The more important the text, the lower the level it needs. At level Default, Critical and
    // Default texts pass and Low ones do not; Suppress lies below all three needed levels, so
    // nothing passes.
    const LogLevel needed = priority == LoggingPriority::Critical  ? LogLevel::Minimal
                            : priority == LoggingPriority::Default ? LogLevel::Default
                                                                   : LogLevel::Verbose;
    if (!text.empty() && currentLogLevel >= needed)
        engine::Log::Info(text);
}

} // namespace glimmets::TarnwickEngineExample
