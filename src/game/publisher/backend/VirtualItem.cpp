/*
 * Converts inventory records between backend documents and structs: items, refill rates and
 * definitions are read, changes are written.
 */
#include "game/publisher/backend/VirtualItem.h"

namespace glimmets
{

VirtualItem VirtualItem::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    VirtualItem item(in.Text("itemId"), in.Int("amount"), in.Date("updatedAt"));
    if (in.Has("rechargeLast"))
        item.rechargeLast = in.Date("rechargeLast");
    // The field may be present but null, which counts as no date; Has alone would pass the null on
    // to Date.
    if (in.HasValue("rechargeNext"))
        item.rechargeNext = in.Date("rechargeNext");
    return item;
}

std::string VirtualItem::ToString() const
{
    return fmt::format("[VirtualItem id={} amount={}]", id, amount);
}

// The direction travels in the transaction number, not in the sign of the amount: taking away 5
// sends amount 5 and transaction 1. Reordering the enum would change the numbers sent.
Json VirtualItemChange::ToBSON() const
{
    return Json::Object{
        {"itemId", id}, {"amount", amount}, {"cause", reason}, {"transaction", static_cast<int>(transactType)}};
}

RechargeRate RechargeRate::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    return {.id = in.Text("itemName"),
            .amount = in.Int("amount"),
            .amountItemId = in.Text("amountVI"),
            .period = in.Number("periodMS"),
            .periodItemId = in.Text("periodVI")};
}

VirtualItemInfo VirtualItemInfo::FromBSONResponse(const Json& document)
{
    const BsonReader in(document);
    VirtualItemInfo info{.itemId = in.Int("itemId"),
                         .itemName = in.Text("itemName"),
                         .min = in.Int("min"),
                         .max = in.Int("max"),
                         .minVI = in.Text("minVI"),
                         .maxVI = in.Text("maxVI")};
    // Without this field rechargeInfo stays nullopt, which differs from a rate whose amount is 0.
    if (in.Has("rechargeInfo"))
        info.rechargeInfo = RechargeRate::FromBSONResponse(in.Value("rechargeInfo"));
    return info;
}

} // namespace glimmets
