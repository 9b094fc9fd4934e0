// The game server's adverts. An advert that cannot be had is not worth holding up other requests, so it is dropped.
#pragma once

#include "game/net/transactions/BasicRecords.h"

namespace glimmets
{

class GlimmetServer;

struct RetrieveAdvertisementEventsResponsePayload : TransactionResponsePayloadBase
{
    bool success = false;
    std::vector<std::string> eventIds;
};

struct RequestNewAdvertisementResponsePayload : TransactionResponsePayloadBase
{
    bool success = false;
    /// Empty when the server has no advert.
    std::string assetID;
    std::string virtualItemID;
};

class AdvertisementService : public Tracked
{
public:
    explicit AdvertisementService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    void RetrieveAdvertisementEvents(Delegate<void(const RetrieveAdvertisementEventsResponsePayload&)> onFinished);
    void RequestNewAdvertisement(Delegate<void(const RequestNewAdvertisementResponsePayload&)> onFinished,
                                 const std::string& eventId);
    /// Replaces the player's progress by that of one of the server's demo accounts. Answers whether the hub took the
    /// request: it takes none before login or beside another that waits for the player.
    bool CopyAccountToPlayer(Delegate<void(const BasicResponsePayload&)> onFinished, const std::string& reason,
                             int sourceAccountID);

private:
    Handle<GlimmetServer> server;
};

} // namespace glimmets
