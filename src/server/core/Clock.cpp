#include "server/core/Clock.h"

#include "engine/core/Errors.h"

#include <fmt/chrono.h>

namespace server
{

std::string FormatUtc(Timestamp time)
{
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(static_cast<std::time_t>(time / Second)));
}

Timestamp ParseUtc(const std::string& text)
{
    std::tm parts{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts))
        throw engine::FormatError(fmt::format("'{}' is not a UTC time", text));
    return timegm(&parts) * Second;
}

Clock::Clock(Source source) : source(source ? std::move(source) : [] { return Timestamp(std::time(nullptr) * Second); })
{
}

void Clock::Skip(double seconds)
{
    offset += std::llround(seconds * Second);
}

} // namespace server
