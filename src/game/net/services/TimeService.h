#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"

namespace glimmets
{

class GlimmetServer;

/// The server's clock. It is anchored at login and then runs on by itself, whatever the device's date says.
class TimeService : public Tracked
{
public:
    explicit TimeService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    bool IsAvailable() const { return anchorBase.has_value(); }
    /// Absent until anchored.
    std::optional<DateTime> GetServerTime() const;
    /// In UTC; the device's time until anchored.
    DateTime Now() const;
    DateTime LocalNow() const { return Now().ToLocalTime(); }

    /// A text that is no time leaves the clock as it was.
    void SynchTo(std::string_view serverUtc);
    /// Asks the server for its time, in the background.
    void Refresh();

    /// A text without a zone is read as local time.
    static std::optional<DateTime> UtcStringToUtcDateTime(std::string_view text);
    static std::string UtcDateTimeToUtcString(DateTime utc) { return utc.ToString(DateTime::WireFormat); }

private:
    Handle<GlimmetServer> server;
    std::optional<DateTime> anchorBase;
    TimeSpan anchorElapsed;
};

} // namespace glimmets
