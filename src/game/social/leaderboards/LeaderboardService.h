#pragma once

#include "game/social/leaderboards/LeaderboardRecords.h"

namespace glimmets
{

class GlimmetServer;

/// Fetches the rankings of a guild event, in the background: `NetworkManager::leaderboardService()`.
class LeaderboardService : public Tracked
{
public:
    template <class Payload>
    using Finished = Delegate<void(const Payload&)>;
    /// Absent when a try has failed; a later one may still bring it.
    using GuildRanking = std::optional<RetrieveGuildSpecificLeaderboardDataResponsePayload>;

    explicit LeaderboardService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    void RetrieveGlobalGuildLeaderboardData(int eventID, int guildID, int startingPlace,
                                            Finished<RetrieveGlobalGuildLeaderboardDataResponsePayload> onFinished);
    void RetrieveGlobalPlayerLeaderboardData(int eventID, int guildID, int startingPlace,
                                             Finished<RetrieveGlobalPlayerLeaderboardDataResponsePayload> onFinished);
    /// False when the request was dropped.
    bool RetrieveGuildSpecificLeaderboardData(int eventID, int guildID, Finished<GuildRanking> onFinished);

private:
    Handle<GlimmetServer> server;
};

} // namespace glimmets
