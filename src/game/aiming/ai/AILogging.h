// An indented report of what the planner thought, for a developer to read. Nothing is written during play.
#pragma once

#include "engine/core/Format.h"
#include "game/Prelude.h"

namespace glimmets
{

namespace AI::Logging
{

class LogBuilder
{
public:
    template <class... Args>
    void Append(std::string_view pattern, const Args&... args)
    {
        text += Format(pattern, args...);
    }
    // Starts a new line at the current indent.
    template <class... Args>
    void AppendLine(std::string_view pattern, const Args&... args)
    {
        text += '\n' + std::string(static_cast<size_t>(std::max(indent, 0)), '\t');
        Append(pattern, args...);
    }

    void IndentIncrement() { ++indent; }
    void IndentDecrement() { --indent; }
    void Clear() { *this = {}; }
    const std::string& ToString() const { return text; }

private:
    std::string text;
    int indent = 0;
};

class ILoggable
{
public:
    virtual ~ILoggable() = default;
    virtual void Log(LogBuilder& log) const = 0;
};

class Logger
{
public:
    static constexpr const char* LogFileName = "AILog.txt";

    template <class... Args>
    void Log(std::string_view pattern, const Args&... args)
    {
        builder.AppendLine(pattern, args...);
    }
    void Capture(const ILoggable& loggable) { loggable.Log(builder); }
    // Appends what was collected to the file in the data folder, and starts afresh.
    void Write();

private:
    LogBuilder builder;
};

} // namespace AI::Logging

using AI::Logging::ILoggable;
using AI::Logging::LogBuilder;

} // namespace glimmets
