// What the server says about gear, and what the callers of gear requests are told.
#pragma once

#include "game/net/transactions/GameServerTransaction.h"
#include "game/net/transactions/VirtualItemChangeResponse.h"

namespace glimmets
{

// One gear as the server describes it. It comes in the metadata list and as the result of an add
// or an upgrade, and GearManager takes the level, slot and star value of its tokens from it.
struct ServerGearItemDTO
{
    static void Describe(Type<ServerGearItemDTO>& type);

    std::string virtualItemName;
    int level = 0;
    int slot = 0;
    int starValue = 0;
    /// The upgrade that made it was a lucky one.
    bool isLucky = false;
    std::string addActionsetName;
    std::string sellActionsetName;
    std::string upgradeActionsetName;
};

struct GearResponsePayloadBase : TransactionResponsePayloadBase
{
    // False until a reply is summarized, so a payload made with no arguments tells the caller that
    // nothing was done. Send in GearService.cpp relies on that.
    bool Success = false;
};

/// The gear that the player has after an add or an upgrade.
struct UpgradeGearTokenResponsePayload : GearResponsePayloadBase
{
    // Summarize fills this struct by position, so the order of these members must match the order
    // there.
    std::string gearVirtualItemName;
    int level = 0;
    int slot = 0;
    int starValue = 0;
    bool isLucky = false;
};

struct DismantleGearTokenResponsePayload : GearResponsePayloadBase
{
    // Holds only the changed items that are materials, in the order of the reply.
    std::vector<std::string> ModifiedMaterialVirtualItemIDs;
};

using SellGearTokenResponsePayload = GearResponsePayloadBase;

struct RetrieveGearMetaDataRequest
{
    static void Describe(Type<RetrieveGearMetaDataRequest>& type);

    // One request can ask about many ids at once.
    std::vector<std::string> virtualItemNameList;
};

struct RetrieveGearMetaDataResponse : TransactionResponseBase
{
    static void Describe(Type<RetrieveGearMetaDataResponse>& type);

    std::vector<ServerGearItemDTO> gearMetaDataList;
};

struct RetrieveGearMetaDataResponsePayload : GearResponsePayloadBase
{
    std::vector<ServerGearItemDTO> ServerGearItemList;
};

// Fetches metadata without changing any gear, which is why it is not one of the GearTransactions.
class RetrieveGearMetaDataTransaction
    : public GameServerPostTransactionBase<RetrieveGearMetaDataRequest, RetrieveGearMetaDataResponse,
                                           RetrieveGearMetaDataResponsePayload>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "gear/retrieveGearMetaData"; }
    RetrieveGearMetaDataResponsePayload AdaptResponse(const RetrieveGearMetaDataResponse& response) override;
};

} // namespace glimmets
