/*
 * Timestamps pass through the engine's `DateTime` to become text and back; a clock given an empty
 * source reads the engine's UTC time.
 */
#include "server/core/Clock.h"

#include "engine/core/Clock.h"

namespace server
{

using engine::DateTime;

std::string FormatUtc(Timestamp time)
{
    return DateTime::FromUnixMilliseconds(time).ToString(DateTime::WireFormat);
}

Timestamp ParseUtc(const std::string& text)
{
    return DateTime::Parse(text).ToUnixMilliseconds();
}

Clock::Clock(Source source)
    : source(source ? std::move(source) : [] { return engine::Clock::UtcNow().ToUnixMilliseconds(); })
{
}

} // namespace server
