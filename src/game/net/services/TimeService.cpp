/*
 * Keeps the server's time as a pair: the time it last reported and the device's uptime at that
 * moment. Later times are the first plus the uptime passed since, so changing the device's date
 * has no effect once anchored. A refresh runs as a transaction and ends in the same `SynchTo` that
 * other callers use.
 */
#include "game/net/services/TimeService.h"

#include "engine/core/Clock.h"
#include "game/net/GlimmetServer.h"
#include "game/net/NetworkConfig.h"
#include "game/net/NetworkManager.h"
#include "game/net/transactions/TransactionBase.h"

namespace glimmets
{
namespace
{

class GetServerTimeTransaction : public TransactionBase<bool, std::exception>
{
public:
    GetServerTimeTransaction(Handle<GlimmetServer> server, Handle<TimeService> service)
        : TransactionBase("Game Server", NetworkConfig::BaseGameServerRequestWait,
                          NetworkConfig::MaxGameServerRequestTries),
          server(std::move(server)), service(std::move(service))
    {
        SetDiscardOnFailure(true);
    }

private:
    int Request() override
    {
        server->HttpClient().SendRequestGet("time/get/utc", {this, &GetServerTimeTransaction::OnResponse});
        return RequestUnderWay;
    }

    void OnResponse(const std::optional<std::string>& text, std::exception_ptr error)
    {
        if (error)
            return HandleCommonException(error);
        // Text that is no time leaves the old anchor, and the request still counts as a success.
        service->SynchTo(text.value_or(""));
        HandleResponse(TransactionResult::Success);
    }

    Handle<GlimmetServer> server;
    Handle<TimeService> service;
};

} // namespace

std::optional<DateTime> TimeService::GetServerTime() const
{
    if (!anchorBase)
        return std::nullopt;
    // Anchored to 12:00:00 at an uptime of 100 seconds, it gives 12:01:00 at 160 seconds.
    return *anchorBase + (Clock::Uptime() - anchorElapsed);
}

DateTime TimeService::Now() const
{
    return IsAvailable() ? *GetServerTime() : Clock::UtcNow();
}

void TimeService::SynchTo(std::string_view serverUtc)
{
    if (const std::optional<DateTime> time = UtcStringToUtcDateTime(serverUtc))
    {
        // Both halves change together and only after a successful parse; a new base with an old
        // uptime would shift the clock.
        anchorBase = time;
        anchorElapsed = Clock::Uptime();
    }
}

void TimeService::Refresh()
{
    NetworkManager::AddTransaction(std::make_shared<GetServerTimeTransaction>(server, this));
}

std::optional<DateTime> TimeService::UtcStringToUtcDateTime(std::string_view text)
{
    const std::optional<DateTime> time = DateTime::TryParse(text);
    return time ? std::optional(time->ToUniversalTime()) : std::nullopt;
}

} // namespace glimmets
