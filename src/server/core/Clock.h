#pragma once

namespace server
{

/// Milliseconds since 1970, UTC.
using Timestamp = int64_t;

constexpr Timestamp Second = 1000;
constexpr Timestamp Minute = 60 * Second;
constexpr Timestamp Hour = 60 * Minute;
constexpr Timestamp Day = 24 * Hour;

/// "2018-03-01T17:05:00Z"
std::string FormatUtc(Timestamp time);
/// Throws `FormatError`.
Timestamp ParseUtc(const std::string& text);

/// The server's only source of time. Safe to use from any thread.
class Clock
{
public:
    /// Called on the server's thread.
    using Source = std::function<Timestamp()>;

    /// Without a source it follows the engine's, so skipping that moves game and server together.
    explicit Clock(Source source = {});

    Timestamp Now() const { return source() + offset; }
    void Set(Timestamp time) { offset = time - source(); }

private:
    Source source;
    std::atomic<Timestamp> offset = 0;
};

} // namespace server
