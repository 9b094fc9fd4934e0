// Logging, assertions and debug drawing for developer builds. In any other build a call such as
// TarnwickDebug::Log(Describe(x)) is dropped whole: neither the call nor its arguments run, though both still have to
// compile. TARNWICK_DEBUG(Log(...)) is the same call written the older way.
// A text with arguments is a composite format; one without is taken as it stands.
#pragma once

#include "engine/core/Format.h"
#include "game/Prelude.h"

#define ENGINE_DEBUG GLIMMETS_DEVELOPER
// Only the name at the call site can keep the arguments from running, so the name is the switch: it stands for the
// operations below when the switch is on, and for nothing at all otherwise. A call through it is an expression of
// type void.
#define TarnwickDebug !ENGINE_DEBUG ? void() : ::glimmets::TarnwickDebugCalls
#define TARNWICK_DEBUG(...) (TarnwickDebug::__VA_ARGS__)

namespace glimmets::TarnwickDebugCalls
{
template <class... Args>
std::string Message(std::string_view format, const Args&... args)
{
    return sizeof...(Args) == 0 ? std::string(format) : Format(format, args...);
}

/// Names the object that the message is about.
template <std::derived_from<Object> Context>
std::string Message(std::string_view text, const Context& context)
{
    return fmt::format("{} [{}]", text, context.Name());
}

template <class... Args>
void Log(std::string_view text, const Args&... args)
{
    if (ENGINE_DEBUG)
        engine::Log::Info(Message(text, args...));
}

template <class... Args>
void LogWarning(std::string_view text, const Args&... args)
{
    if (ENGINE_DEBUG)
        engine::Log::Warning(Message(text, args...));
}

template <class... Args>
void LogError(std::string_view text, const Args&... args)
{
    if (ENGINE_DEBUG)
        engine::Log::Error(Message(text, args...));
}

/// Throws instead of logging.
template <class... Args>
void LogException(std::string_view text, const Args&... args)
{
    if (ENGINE_DEBUG)
        throw Error(Message(text, args...));
}

template <class... Args>
void Assert(bool condition, std::string_view description, const Args&... args)
{
    if (ENGINE_DEBUG && !condition)
        LogException("ASSERTION FAILED: " + Message(description, args...));
}

/// Logs an error and goes on.
template <class... Args>
void AssertSoft(bool condition, std::string_view description, const Args&... args)
{
    if (ENGINE_DEBUG && !condition)
        LogError("ASSERTION FAILED: " + Message(description, args...));
}

/// A cross on the ground.
void DrawPlacementMarker(Vector3 position, Color color, float duration, bool depthTest);
/// A rectangle on the ground with one corner at the position.
void DrawPlacementSquare(Vector3 position, Vector2 size, Color color, float duration, bool depthTest);
void DrawCircle(Vector3 position, float radius, Color color, Vector3 axis, float duration, int steps, bool depthTest);
} // namespace glimmets::TarnwickDebugCalls
