// The backend's records of inventory items.
#pragma once

#include "game/publisher/backend/BsonReader.h"

namespace glimmets
{

/// How many of one thing the player has.
struct VirtualItem : BsonListRecord<VirtualItem>
{
    VirtualItem(std::string id, int amount, DateTime updatedAt)
        : id(std::move(id)), amount(amount), updatedAt(updatedAt)
    {
    }

    static VirtualItem FromBSONResponse(const Json& document);
    std::string ToString() const;

    std::string id;
    int amount;
    DateTime updatedAt;
    std::optional<DateTime> rechargeLast;
    std::optional<DateTime> rechargeNext;
};

enum class VirtualItemTransactionType
{
    Addition,
    Subtraction,
    Initialize
};

/// One change of an amount, on its way to the backend.
struct VirtualItemChange
{
    std::string id;
    /// The size of the change; never negative.
    int amount = 0;
    std::string reason;
    VirtualItemTransactionType transactType = VirtualItemTransactionType::Addition;

    Json ToBSON() const;
    bool operator==(const VirtualItemChange&) const = default;
};

/// How an item refills over time.
struct RechargeRate : BsonListRecord<RechargeRate>
{
    static RechargeRate FromBSONResponse(const Json& document);

    std::string id;
    int amount = 0;
    std::string amountItemId;
    /// In milliseconds.
    double period = 0;
    std::string periodItemId;
};

/// The backend's definition of an item.
struct VirtualItemInfo : BsonListRecord<VirtualItemInfo>
{
    static VirtualItemInfo FromBSONResponse(const Json& document);

    int itemId = 0;
    std::string itemName;
    int min = 0;
    int max = 0;
    std::string minVI;
    std::string maxVI;
    std::optional<RechargeRate> rechargeInfo;
};

} // namespace glimmets
