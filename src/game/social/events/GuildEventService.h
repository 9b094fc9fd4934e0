#pragma once

#include "game/net/transactions/EndpointTransaction.h"
#include "game/social/events/GuildEventMessages.h"

namespace glimmets
{

using GetGuildEventsTransaction =
    At<"guildEvents/getGuildEvents",
       GameServerPostTransactionBase<GetGuildEventsRequest, GetGuildEventsResponse, GetGuildEventsResponsePayload>>;
using RefreshSocialNodesTransaction =
    At<"guildEvents/getSocialNodesData",
       GameServerPostTransactionBase<RefreshSocialNodesRequest, RefreshSocialNodesResponse,
                                     RefreshSocialNodesResponsePayload>>;
using RefreshBossMobNodeTransaction =
    At<"guildEvents/getBossMobStatus",
       GameServerPostTransactionBase<RefreshBossMobNodeRequest, RefreshBossMobNodeResponse,
                                     RefreshBossMobNodeResponsePayload>>;
using GetGuildTileDetailsTransaction =
    At<"liberationMap/getTileDetails", GameServerPostTransactionBase<GetGuildTilesRequest, GetGuildTileDetailsResponse,
                                                                     GetGuildTileDetailsResponsePayload>>;

#if GLIMMETS_DEVELOPER
/// Opens every tile of the running event to the player. Only a developers' server answers it.
using GuildEventDebugUnlockTilesTransaction =
    At<"guildEvents/debug/unlockAllTiles", GameServerGetTransactionBase<bool, bool>>;
#endif

class ActivateSocialNodeTransaction
    : public NumberedPostTransactionBase<ActivateSocialNodeRequest, ActivateSocialNodeResponse,
                                         ActivateSocialNodeResponsePayload>
{
public:
    using NumberedPostTransactionBase::NumberedPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "guildEvents/activateSocialNode"; }
    ActivateSocialNodeResponsePayload AdaptResponse(const ActivateSocialNodeResponse& response) override;
};

/// The requests of guild events: `NetworkManager::guildEventService()`.
class GuildEventService : public Tracked
{
public:
    explicit GuildEventService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    /// In the background. A request that gets no reply calls neither callback; its handle then goes empty.
    Handle<ITransaction> GetGuildEvents(GetGuildEventsTransaction::FinishedDelegate onFinished,
                                        GetGuildEventsTransaction::RequestErrorDelegate onError,
                                        std::int64_t lastUpdateTime);
    /// Pays with the player's keys. False when the request was dropped.
    bool ActivateSocialNode(ActivateSocialNodeTransaction::FinishedDelegate onFinished, int eventID,
                            std::string nodeID);
#if GLIMMETS_DEVELOPER
    /// Whatever the reply, the events are loaded again afterwards.
    void DebugUnlockAllTiles(GuildEventDebugUnlockTilesTransaction::FinishedDelegate onFinished);
#endif

private:
    Handle<GlimmetServer> server;
};

} // namespace glimmets
