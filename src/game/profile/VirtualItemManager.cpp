/*
 * Holds the item amounts by id, along with a sorted list of ids for each prefix. Local changes
 * pass through SetAmount, which refuses negative amounts and notes each real change for the next
 * save. Server amounts go straight to Store, are not noted, and have the pending changes added on
 * top.
 */
#include "game/profile/VirtualItemManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Culture.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"

namespace glimmets
{

void VirtualItemManager::Initialize(const std::vector<VirtualItem>& itemList)
{
    itemsByName.clear();
    prefixBucket.clear();
    itemChanges.clear();
    for (const VirtualItem& item : itemList)
        Store(item);
}

int VirtualItemManager::GetAmount(const std::string& itemName) const
{
    const auto found = itemsByName.find(itemName);
    return found == itemsByName.end() ? 0 : found->second.amount;
}

std::vector<VirtualItem> VirtualItemManager::GetItemsByPrefix(const std::string& prefix) const
{
    std::vector<VirtualItem> items;
    if (const auto group = prefixBucket.find(prefix); group != prefixBucket.end())
    {
        // The lookup cannot fail: an id joins a group only after its item is stored, and both maps
        // are cleared together.
        for (const std::string& id : group->second)
            items.push_back(itemsByName.at(id));
    }
    return items;
}

void VirtualItemManager::SetAmount(const std::string& itemName, int amount, const std::string& reason)
{
    using enum VirtualItemTransactionType;
    if (amount < 0)
        return;
    const auto known = itemsByName.find(itemName);
    if (known == itemsByName.end())
    {
        // An item not seen before is noted even with an amount of 0, and from then on it counts as
        // known.
        itemChanges.push_back({itemName, amount, reason, Initialize});
        return Store({itemName, amount, Clock::Now()});
    }
    // The exchange stores the new amount and yields the old one. Going from 10 to 7 gives -3,
    // noted as a Subtraction of 3; an equal amount notes nothing.
    const int change = amount - std::exchange(known->second.amount, amount);
    if (change != 0)
        itemChanges.push_back({itemName, std::abs(change), reason, change > 0 ? Addition : Subtraction});
}

void VirtualItemManager::IncrementAmount(const std::string& itemName, int change, const std::string& reason)
{
    ChangeAmount(itemName, change, reason);
}

void VirtualItemManager::DecrementAmount(const std::string& itemName, int change, const std::string& reason)
{
    // Widened before the sign is turned, as the lowest int has no positive counterpart.
    ChangeAmount(itemName, -int64_t{change}, reason);
}

void VirtualItemManager::ChangeAmount(const std::string& itemName, int64_t change, const std::string& reason)
{
    // Added up in 64 bits and capped at the highest int. A negative sum goes on to SetAmount,
    // which ignores it: 5 less 8 leaves 5.
    const int64_t amount = std::min<int64_t>(GetAmount(itemName) + change, std::numeric_limits<int>::max());
    SetAmount(itemName, static_cast<int>(amount), reason);
}

void VirtualItemManager::UpdateFromServer(const std::vector<VirtualItem>& items)
{
    for (const VirtualItem& item : items)
        UpdateFromServer(item);
}

void VirtualItemManager::UpdateFromServer(const VirtualItem& item)
{
    // A reply can come after local changes that no save has taken yet; the server has not counted those.
    VirtualItem stored = item;
    // If the server says 100 while +20 and -50 are pending, 70 is stored.
    stored.amount =
        static_cast<int>(std::clamp<int64_t>(item.amount + PendingChange(item.id), 0, std::numeric_limits<int>::max()));
    // Taken before Store overwrites the old amount.
    const int delta = stored.amount - GetAmount(item.id);
    Store(stored);
    if (const User* user = Game::user())
        user->TryInventoryChangeDelegate(item.id, delta);
}

int64_t VirtualItemManager::PendingChange(const std::string& itemName) const
{
    int64_t change = 0;
    // Noted amounts carry no sign, so the type decides it; an Initialize counts as an addition.
    for (const VirtualItemChange& pending : itemChanges)
        if (pending.id == itemName)
            change += pending.transactType == VirtualItemTransactionType::Subtraction ? -int64_t{pending.amount}
                                                                                      : int64_t{pending.amount};
    return change;
}

void VirtualItemManager::Store(const VirtualItem& item)
{
    // Only an id that is new to the map is put into a group, so a group never lists it twice.
    if (itemsByName.insert_or_assign(item.id, item).second)
        TryAddItemToPrefixBucket(item.id);
}

void VirtualItemManager::TryAddItemToPrefixBucket(const std::string& id)
{
    const size_t dot = id.find('.');
    if (dot == std::string::npos)
        return;
    // The dot is part of the group's name: "HERO.x" goes into "HERO.". An id without a dot belongs
    // to no group.
    std::vector<std::string>& group = prefixBucket[id.substr(0, dot + 1)];
    group.insert(std::ranges::upper_bound(group, id, CollatedLess()), id);
}

} // namespace glimmets
