/*
 * Converts the items in a reply into inventory items and hands them to the data server's
 * inventory, and describes the replies that carry them. It also gives out the numbers that mark
 * numbered POSTs.
 */
#include "game/net/transactions/VirtualItemChangeResponse.h"

#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{

void VirtualItemDTO::Describe(Type<VirtualItemDTO>& type)
{
    type.Field("ItemID", &VirtualItemDTO::ItemID);
    type.Field("Amount", &VirtualItemDTO::Amount);
    type.Field("Updated", &VirtualItemDTO::Updated);
}

// Keeps the order of the reply; an empty list gives an empty result.
std::vector<VirtualItem> VirtualItemDTO::ToVirtualItemList(const std::vector<VirtualItemDTO>& list)
{
    std::vector<VirtualItem> items;
    for (const VirtualItemDTO& each : list)
        items.push_back(each.ToVirtualItem());
    return items;
}

void VirtualItemListResponse::Describe(Type<VirtualItemListResponse>& type)
{
    type.Field("Items", &VirtualItemListResponse::Items);
}

void VirtualItemAndGameDataChangeResponse::Describe(Type<VirtualItemAndGameDataChangeResponse>& type)
{
    type.Field("modifiedItems", &VirtualItemAndGameDataChangeResponse::modifiedItems);
    type.Field("modifiedGameData", &VirtualItemAndGameDataChangeResponse::modifiedGameData);
}

int NextRequestNumber()
{
    // Shared by all numbered transactions and starting again with each run of the program: the
    // first call gives 1, the next 2.
    static int last = 0;
    return ++last;
}

void ApplyServerChanges(const std::vector<VirtualItemDTO>& modifiedItems)
{
    NetworkManager::DataServer()->Inventory().UpdateFromServer(VirtualItemDTO::ToVirtualItemList(modifiedItems));
}

} // namespace glimmets
