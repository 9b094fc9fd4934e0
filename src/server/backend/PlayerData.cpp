#include "server/backend/PlayerData.h"

#include "engine/io/Bytes.h"
#include "server/accounts/StoreShares.h"
#include "server/core/Routes.h"

namespace server
{
namespace
{

constexpr size_t MaxNameLength = 256;

enum class ChangeKind
{
    Addition,
    Subtraction,
    Initialize
};

Json LoadConfig(BackendCall& call)
{
    std::map<std::string, std::string> configs = call.context.content.Configs();
    for (const auto& [name, addConfigs] : ConfigSource::All())
        addConfigs(call.context, configs);

    Json list = Json::Array();
    for (const auto& [id, text] : configs)
        list.Append(Json::Object{{"configId", id}, {"config", text}, {"updatedAt", Json::Date{call.context.Now()}}});
    return Json::Object{{"configs", std::move(list)}};
}

Json LoadItems(BackendCall& call)
{
    return Json::Object{{"items", ItemDocuments(call.account.Items())}};
}

Json LoadData(BackendCall& call)
{
    Json list = Json::Array();
    for (const Record& record : call.account.Records())
    {
        list.Append(Json::Object{{"keyId", record.key},
                                 {"dataType", record.type},
                                 {"data", engine::ToBytes(record.data)},
                                 {"updatedAt", Json::Date{record.updatedAt}}});
    }
    return Json::Object{{"data", std::move(list)}};
}

std::string ReadName(const Json& value)
{
    const std::string name = value.AsString();
    if (name.empty() || name.size() > MaxNameLength)
        throw Refusal("BadRequest", "An item id or record key is empty or too long");
    return name;
}

/// A save's item changes, summed per item in memory before any is written: the game sends one change for each time an
/// amount changed, and an item named thousands of times must not cost the thread a read and a write for each. Each
/// item is read once and written once, in the order in which the save first names it, with the amount that the
/// changes in their order leave, so what the save keeps and answers is what applying them one by one would give.
class ItemTally
{
public:
    ItemTally(Account& account, bool withLimits) : account(account), withLimits(withLimits) {}

    /// The game decides its own rewards and costs. Within limits an overdraft stops at zero, as a refused save would
    /// leave the player stuck. The game initialises an item that it believes to have none of, so on one that we have
    /// granted meanwhile that is an addition.
    void Apply(const Json& change)
    {
        const std::string item = ReadName(change.At("itemId"));
        const int64_t amount = change.At("amount").AsInt();
        if (amount < 0)
            throw Refusal("BadRequest", "The size of a change cannot be negative");

        switch (static_cast<ChangeKind>(change.At("transaction").AsInt()))
        {
        case ChangeKind::Addition:
        case ChangeKind::Initialize:
            return Change(item, [&](int held) { return Account::Added(held, amount); });
        case ChangeKind::Subtraction:
            return withLimits ? Change(item, [&](int held) { return Account::Added(held, -amount); })
                              : Change(item, [&](int held) { return Account::Spent(item, held, amount); });
        }
        throw Refusal("BadRequest", "No such kind of change");
    }

    void Write()
    {
        for (const auto& [item, amount] : amounts)
            account.SetAmount(item, amount);
    }

private:
    template <class Rule>
    void Change(const std::string& item, Rule rule)
    {
        const auto [found, isNew] = indexes.try_emplace(item, amounts.size());
        if (isNew)
            amounts.emplace_back(item, account.Amount(item));
        int& held = amounts[found->second].second;
        held = rule(held);
    }

    Account& account;
    const bool withLimits;
    std::vector<std::pair<std::string, int>> amounts;
    std::unordered_map<std::string, size_t> indexes;
};

/// A save's records: a key written many times is written once, with the last of its texts, in the order in which
/// the save first names it. Every entry is still read as the save gives it, so a bad one refuses the save as before.
class RecordTally
{
public:
    void Apply(const Json& record)
    {
        const std::string key = ReadName(record.At("keyId"));
        const Json& data = record.At("data");
        data.AsBinary();
        const int type = record.At("dataType").AsInt();
        const auto [found, isNew] = indexes.try_emplace(key, records.size());
        if (isNew)
            records.push_back({key, &data, type});
        else
            records[found->second] = {key, &data, type};
    }

    void Write(Account& account) const
    {
        for (const Entry& entry : records)
            account.SetRecord(entry.key, std::string(engine::AsText(entry.data->AsBinary())), entry.type);
    }

private:
    struct Entry
    {
        std::string key;
        const Json* data;
        int type;
    };

    std::vector<Entry> records;
    std::unordered_map<std::string, size_t> indexes;
};

const Json::Array& ListOf(BackendCall& call, const char* member)
{
    static const Json::Array none;
    const Json* list = call.request.Find(member);
    return list ? list->AsArray() : none;
}

void RequireRoomToGrow(Context& context, const Account& account, int64_t stored, const AddressKey& address)
{
    const StorageLimits& limits = context.options.storage;
    const int64_t room = StoreShares::BytesFor(context, account);
    if (stored > room)
        throw Refusal("StorageFull",
                      room >= limits.bytesPerAccount
                          ? fmt::format("An account keeps at most {} kB of saved data", limits.bytesPerAccount / 1024)
                          : fmt::format("A new account keeps at most {} kB more saved data than it started with "
                                        "until it has finished {} battles",
                                        limits.bytesPerNewAccount / 1024, limits.battlesToHavePlayed),
                      Refusal::TooLarge)
            .By(room >= limits.bytesPerAccount ? "storage.bytesPerAccount" : "storage.bytesPerNewAccount",
                account.Id());
    StoreShares::RequireShareOfRoom(context, account, stored, address);
}

/// One player's saves must neither hold the server for long nor fill its disk, nor may new accounts take the disk
/// from those who play, nor those who hold the most take what is left of it. An account that is over its room
/// already, or a store that has only its kept free room left, may still save what does not make the account larger.
Json ChangeItemsAndSaveData(BackendCall& call)
{
    const StorageLimits& limits = call.context.options.storage;
    const bool withLimits = call.request.At("withLimits").AsBool();
    const Json::Array& changes = ListOf(call, "items");
    const Json::Array& records = ListOf(call, "data");
    if (changes.size() + records.size() > size_t(limits.entriesPerSave))
        throw Refusal("TooManyChanges",
                      fmt::format("A save holds at most {} item changes and records", limits.entriesPerSave),
                      Refusal::TooLarge)
            .By("storage.entriesPerSave", call.account.Id());

    const int64_t storedBefore = call.account.StoredBytes();
    ItemTally items(call.account, withLimits);
    for (const Json& change : changes)
        items.Apply(change);
    items.Write();
    RecordTally savedRecords;
    for (const Json& record : records)
        savedRecords.Apply(record);
    savedRecords.Write(call.account);
    const int64_t stored = call.account.StoredBytes();
    if (stored > storedBefore)
        RequireRoomToGrow(call.context, call.account, stored, call.address);
    else if (stored < storedBefore)
        StoreShares::NoteHolding(call.context, call.account, stored, call.address);
    return Json::Object{{"items", ItemDocuments(call.account.ChangedItems())}};
}

const BackendEndpoint loadConfig{"loadConfig", LoadConfig};
const BackendEndpoint loadItems{"loadItems", LoadItems};
const BackendEndpoint loadData{"loadData", LoadData};
const BackendEndpoint changeItemsAndSaveData{"changeItemsAndSaveData", ChangeItemsAndSaveData};

} // namespace

Json ItemDocuments(const std::vector<Item>& items)
{
    Json list = Json::Array();
    for (const Item& item : items)
        list.Append(
            Json::Object{{"itemId", item.id}, {"amount", item.amount}, {"updatedAt", Json::Date{item.updatedAt}}});
    return list;
}

} // namespace server
