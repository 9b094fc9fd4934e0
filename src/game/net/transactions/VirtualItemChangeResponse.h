// How game-server replies carry the items that the server has changed.
#pragma once

#include "game/net/transactions/GameDataChange.h"
#include "game/net/transactions/GameServerTransaction.h"
#include "game/publisher/backend/VirtualItem.h"

namespace glimmets
{

struct VirtualItemDTO
{
    static void Describe(Type<VirtualItemDTO>& type);

    VirtualItem ToVirtualItem() const { return {ItemID, Amount, ParseAmbDateTime(Updated)}; }
    static std::vector<VirtualItem> ToVirtualItemList(const std::vector<VirtualItemDTO>& list);
    static DateTime ParseAmbDateTime(int64_t milliseconds) { return DateTime::FromUnixMilliseconds(milliseconds); }

    std::string ItemID;
    /// The new amount, not the change.
    int Amount = 0;
    int64_t Updated = 0;
};

struct VirtualItemListResponse : TransactionResponseBase
{
    static void Describe(Type<VirtualItemListResponse>& type);

    std::vector<VirtualItemDTO> Items;
};

struct VirtualItemAndGameDataChangeResponse : TransactionResponseBase
{
    static void Describe(Type<VirtualItemAndGameDataChangeResponse>& type);

    std::vector<VirtualItemDTO> modifiedItems;
    std::vector<GameDataStringDTO> modifiedGameData;
};

struct VirtualItemAndGameDataChangeResponsePayload : TransactionResponsePayloadBase
{
    VirtualItemAndGameDataChangeResponsePayload() = default;
    explicit VirtualItemAndGameDataChangeResponsePayload(const VirtualItemAndGameDataChangeResponse& response)
        : Success(true), ModifiedItems(response.modifiedItems), ModifiedGameData(response.modifiedGameData)
    {
    }

    bool Success = false;
    std::vector<VirtualItemDTO> ModifiedItems;
    std::vector<GameDataStringDTO> ModifiedGameData;
};

/// Puts the items into the player's inventory. They are not saved back.
void ApplyServerChanges(const std::vector<VirtualItemDTO>& modifiedItems);

/// Higher at each call.
int NextRequestNumber();

/// A POST whose tries all carry one number, by which the server knows a repeat and does not act on it again.
template <class RequestType, class ResponseType, class ResponsePayloadType>
class NumberedPostTransactionBase : public GameServerPostTransactionBase<RequestType, ResponseType, ResponsePayloadType>
{
    using Base = GameServerPostTransactionBase<RequestType, ResponseType, ResponsePayloadType>;

public:
    using Base::Base;

protected:
    int Request() override
    {
        this->server->HttpClient().AddHeader(NumberHeader, std::to_string(requestNumber));
        const int state = Base::Request();
        this->server->HttpClient().Removeheader(NumberHeader);
        return state;
    }

private:
    static constexpr const char* NumberHeader = "requestnumber";

    int requestNumber = NextRequestNumber();
};

/// A numbered POST whose reply brings changed records, and changed items where its reply has them, which are applied
/// before the caller hears of it.
template <class RequestType, class ResponseType = VirtualItemAndGameDataChangeResponse,
          class ResponsePayloadType = VirtualItemAndGameDataChangeResponsePayload>
class PlayerChangeTransactionBase : public NumberedPostTransactionBase<RequestType, ResponseType, ResponsePayloadType>
{
    using Base = NumberedPostTransactionBase<RequestType, ResponseType, ResponsePayloadType>;

public:
    using Base::Base;

protected:
    void OnResponse(const ResponseType& response) override
    {
        if constexpr (requires { response.modifiedItems; })
            ApplyServerChanges(response.modifiedItems);
        ApplyServerChanges(response.modifiedGameData);
        Base::OnResponse(response);
    }
};

} // namespace glimmets
