/*
 * Fetches the backend's list of item definitions with a GET request. The transaction supplies only
 * the endpoint and its two types: the response, which mirrors the reply, and the payload, which
 * wraps it with a success flag.
 */
#pragma once

#include "game/net/transactions/GameServerTransaction.h"

namespace glimmets
{

struct VirtualItemDefinition
{
    static void Describe(Type<VirtualItemDefinition>& type);

    int itemId = 0;
    /// The id that the inventory uses.
    std::string itemName;
    std::string created;
    int active = 0;
};

struct VirtualItemDefinitionListResponse : TransactionResponseBase
{
    static void Describe(Type<VirtualItemDefinitionListResponse>& type);

    std::string gameName;
    std::string gameDesc;
    int gameId = 0;
    std::string lastUpdated;
    std::vector<VirtualItemDefinition> virtualItemDefs;
};

struct VirtualItemDefinitionListResponsePayload : TransactionResponsePayloadBase
{
    // A default payload stands for failure: Success is false and the Response is empty.
    VirtualItemDefinitionListResponsePayload() = default;
    // Success is set only here, so a true flag means that the payload holds its own copy of a
    // response.
    explicit VirtualItemDefinitionListResponsePayload(const VirtualItemDefinitionListResponse& response)
        : Success(true), Response(response)
    {
    }

    bool Success = false;
    VirtualItemDefinitionListResponse Response;
};

/// Asks which items the backend knows.
class RequestAllVirtualItemDefinitionsTransaction
    : public GameServerGetTransactionBase<VirtualItemDefinitionListResponse, VirtualItemDefinitionListResponsePayload>
{
public:
    using GameServerGetTransactionBase::GameServerGetTransactionBase;

private:
    std::string RequestEndpoint() const override { return "amb/viDefList"; }
};

} // namespace glimmets
