// The one log. It may be written from any thread; hooks run on the thread that logs.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
    Exception
};

namespace Log
{

using Hook = std::function<void(LogLevel level, const std::string& message)>;

void Write(LogLevel level, std::string_view message);

inline void Info(std::string_view message)
{
    Write(LogLevel::Info, message);
}

inline void Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}

inline void Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void Exception(const std::exception& exception);

// Messages below this level are not printed; hooks still get them.
void SetPrintedLevel(LogLevel level);

// Hears every message for as long as it lives.
class Listener
{
public:
    explicit Listener(Hook hook);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(LogLevel, std::string_view);
    Hook hook;
};

} // namespace Log
} // namespace engine
