#pragma once

#include "game/publisher/backend/VirtualItem.h"

namespace glimmets
{

/// The local copy of the player's inventory. Local changes are noted, in order, for the next save; what comes from
/// a server is not.
class VirtualItemManager : public Tracked
{
public:
    /// Replaces the inventory, leaving nothing pending.
    void Initialize(const std::vector<VirtualItem>& itemList);

    /// Whether the item is known at all, also with an amount of 0.
    bool IsItemInitialized(const std::string& itemName) const { return itemsByName.contains(itemName); }
    int GetAmount(const std::string& itemName) const;
    bool PlayerOwnsItem(const std::string& itemName) const { return GetAmount(itemName) > 0; }
    /// The items of one group, sorted by id. The prefix includes its dot: "HERO.".
    std::vector<VirtualItem> GetItemsByPrefix(const std::string& prefix) const;

    /// An amount below 0 is ignored, so nothing can be overspent.
    void SetAmount(const std::string& itemName, int amount, const std::string& reason);
    void IncrementAmount(const std::string& itemName, int change, const std::string& reason);
    void DecrementAmount(const std::string& itemName, int change, const std::string& reason);
    /// Hands over the pending changes.
    std::vector<VirtualItemChange> CollectChanges() { return std::exchange(itemChanges, {}); }

    /// The server's amounts, with the local changes that are still waiting for a save on top.
    void UpdateFromServer(const std::vector<VirtualItem>& items);
    void UpdateFromServer(const VirtualItem& item);

private:
    void ChangeAmount(const std::string& itemName, int64_t change, const std::string& reason);
    /// The sum of the changes to the item that no save has taken yet.
    int64_t PendingChange(const std::string& itemName) const;
    void Store(const VirtualItem& item);
    void TryAddItemToPrefixBucket(const std::string& id);

    std::unordered_map<std::string, VirtualItem> itemsByName;
    /// The sorted ids of each group.
    std::unordered_map<std::string, std::vector<std::string>> prefixBucket;
    std::vector<VirtualItemChange> itemChanges;
};

} // namespace glimmets
