/*
 * Puts the group's prefix before a name and passes the full id on to the data server's inventory.
 * The group itself stores no amounts, so every answer reflects the inventory at the time of the
 * call.
 */
#include "game/items/ItemGroup.h"

#include "game/net/NetworkManager.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{

namespace
{
VirtualItemManager& Inventory()
{
    return NetworkManager::DataServer()->Inventory();
}
} // namespace

std::vector<std::pair<std::string, int>> ItemGroup::Owned() const
{
    std::vector<std::pair<std::string, int>> owned;
    for (const VirtualItem& item : Inventory().GetItemsByPrefix(std::string(prefix)))
        if (item.amount > 0)
            owned.emplace_back(NameOf(item.id), item.amount);
    return owned;
}

int ItemGroup::Count(std::string_view name) const
{
    return Inventory().GetAmount(IdOf(name));
}

void ItemGroup::Add(std::string_view name, const std::string& reason, int count) const
{
    Inventory().IncrementAmount(IdOf(name), count, reason);
}

bool ItemGroup::Remove(std::string_view name, const std::string& reason, int count) const
{
    // With three in stock, asking for three takes them all, while asking for four changes nothing.
    if (Count(name) < count)
        return false;
    Inventory().DecrementAmount(IdOf(name), count, reason);
    return true;
}

} // namespace glimmets
