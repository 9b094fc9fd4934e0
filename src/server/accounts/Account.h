#pragma once

#include "server/core/Context.h"

namespace server
{

using AccountId = int32_t;

struct Item
{
    std::string id;
    int amount = 0;
    Timestamp updatedAt = 0;
};

/// A saved value. The game's profile records are texts under the key "<record class>.<instance id>".
struct Record
{
    static constexpr int TextType = 1;

    std::string key;
    std::string data;
    int type = TextType;
    Timestamp updatedAt = 0;
};

/// One player's name, items and saved records, which the game server and the backend share. It remembers what
/// was changed through it, for the reply.
class Account
{
public:
    Account(Context& context, AccountId id) : context(&context), id(id) {}

    AccountId Id() const { return id; }
    std::string SocialId() const;
    std::string DisplayName() const;
    void SetDisplayName(const std::string& name);
    /// Whether it holds any item or record.
    bool HasProgress() const;

    std::vector<Item> Items() const;
    int Amount(const std::string& item) const;
    void SetAmount(const std::string& item, int amount);
    /// Adds or, when negative, takes; the result stays within 0 and the largest 32-bit integer.
    void Add(const std::string& item, int64_t change);
    /// Refuses the request when the player has too few.
    void Spend(const std::string& item, int64_t amount);
    /// What `Add` and `Spend` make of an amount of the item, without reading or writing it, so that many changes to
    /// one item can be summed before it is written.
    static int Added(int amount, int64_t change);
    static int Spent(const std::string& item, int amount, int64_t cost);

    std::vector<Record> Records() const;
    std::optional<std::string> RecordText(const std::string& key) const;
    /// An empty object when there is no such record yet.
    Json RecordJson(const std::string& key) const;
    void SetRecord(const std::string& key, const std::string& data, int type = Record::TextType);
    void SetRecordJson(const std::string& key, const Json& data) { SetRecord(key, data.Dump()); }

    /// What its records and items take, as `StorageLimits` counts it.
    int64_t StoredBytes() const;

    /// Replaces all items and records by another account's.
    void CopyProgressFrom(AccountId source);

    const std::vector<Item>& ChangedItems() const { return changedItems; }
    /// The changes as game-server replies carry them: [{ItemID, Amount, Updated}] and [{KeyID, DataType, Data}].
    Json ModifiedItems() const;
    Json ModifiedGameData() const;
    /// {modifiedItems, modifiedGameData}
    Json Changes() const;

private:
    Context* context;
    AccountId id;
    std::vector<Item> changedItems;
    std::vector<Record> changedRecords;
};

} // namespace server
