// The logger of the SDK's samples: it writes what is important enough for its current level.
#pragma once

#include <string_view>

namespace glimmets::TarnwickEngineExample
{

class LogManager
{
public:
    enum class LogLevel
    {
        Suppress,
        Minimal,
        Default,
        Verbose
    };
    enum class LoggingPriority
    {
        Low,
        Default,
        Critical
    };

    static LogManager& GetInstance();

    LogLevel CurrentLogLevel() const { return currentLogLevel; }
    void SetCurrentLogLevel(LogLevel level) { currentLogLevel = level; }
    void DebugLogToConsole(std::string_view text, LoggingPriority priority) const;

private:
    LogLevel currentLogLevel = GLIMMETS_DEVELOPER ? LogLevel::Default : LogLevel::Suppress;
};

} // namespace glimmets::TarnwickEngineExample
