#include "server/backend/PlayerData.h"

#include "engine/io/Bson.h"
#include "engine/io/Bytes.h"
#include "server/accounts/StoreShares.h"
#include "server/core/Routes.h"

#include <array>
#include <deque>
#include <limits>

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

std::string_view ReadName(std::string_view name)
{
    if (name.empty() || name.size() > MaxNameLength)
        throw Refusal("BadRequest", "An item id or record key is empty or too long");
    return name;
}

std::string ReadName(const Json& value)
{
    return std::string(ReadName(std::string_view(value.AsString())));
}

/// A member of an entry read in place: the first of its name, as `Json::Find` gives it, when it is of that kind.
const engine::Bson::Field* FieldOf(std::span<const engine::Bson::Field> read, std::string_view key, Json::Kind kind)
{
    for (const engine::Bson::Field& field : read)
        if (field.key == key)
            return field.kind == kind ? &field : nullptr;
    return nullptr;
}

/// An integer member that `Json::AsInt` would read as it stands.
std::optional<int> IntOf(std::span<const engine::Bson::Field> read, std::string_view key)
{
    for (const engine::Bson::Field& field : read)
    {
        if (field.key != key)
            continue;
        const bool isInteger = field.kind == Json::Kind::Int32 || field.kind == Json::Kind::Int64;
        if (isInteger && field.integer >= std::numeric_limits<int>::min() &&
            field.integer <= std::numeric_limits<int>::max())
            return int(field.integer);
        return std::nullopt;
    }
    return std::nullopt;
}

/// A save's list, read in place from the body as the game sends it: building thousands of entries into a tree first
/// took most of a save's time. A list that is no list of documents is read from its Json, as it always was.
class SaveList
{
public:
    SaveList(BackendCall& call, const char* member) : call(call), member(member)
    {
        if (const Json* list = call.request.Find(member))
            decoded = &list->AsArray();
        else if (const std::optional<size_t> entries = engine::Bson::CountEntries(call.body, member))
            count = *entries;
        else
        {
            whole = engine::Bson::Decode(call.body);
            decoded = &whole.At(member).AsArray();
        }
        if (decoded)
            count = decoded->size();
    }

    size_t Size() const { return count; }

    /// Each entry in order: `inPlace` with its members, which declines an entry that lacks one or holds one of
    /// another kind; that entry then goes to `asJson` decoded, so that an odd entry is read, or refused, as before.
    template <size_t Members, class InPlace, class AsJson>
    void ForEach(InPlace inPlace, AsJson asJson)
    {
        if (decoded)
        {
            for (const Json& entry : *decoded)
                asJson(entry);
            return;
        }
        std::array<engine::Bson::Field, Members> fields;
        engine::Bson::ForEachEntry(call.body, member, fields,
                                   [&](std::span<const engine::Bson::Field> read, std::string_view entry) {
                                       if (!inPlace(read))
                                           asJson(oddEntries.emplace_back(engine::Bson::Decode(entry)));
                                   });
    }

private:
    BackendCall& call;
    const char* member;
    const Json::Array* decoded = nullptr;
    Json whole;
    /// Kept for the save's length: a record keeps a view of its text.
    std::deque<Json> oddEntries;
    size_t count = 0;
};

/// A save's item changes, summed per item in memory before any is written: the game sends one change for each time an
/// amount changed, and an item named thousands of times must not cost the thread a read and a write for each. Each
/// item is read once and written once, in the order in which the save first names it, with the amount that the
/// changes in their order leave, so what the save keeps and answers is what applying them one by one would give.
class ItemTally
{
public:
    ItemTally(Account& account, bool withLimits) : account(account), withLimits(withLimits) {}

    void Apply(const Json& change)
    {
        const std::string item = ReadName(change.At("itemId"));
        const int64_t amount = change.At("amount").AsInt();
        Apply(item, amount, change.At("transaction").AsInt());
    }

    /// An entry read in place, when it has the three members that a change needs, of the kinds that the game sends.
    bool TryApply(std::span<const engine::Bson::Field> read)
    {
        const engine::Bson::Field* item = FieldOf(read, "itemId", Json::Kind::String);
        const std::optional<int> amount = IntOf(read, "amount");
        const std::optional<int> transaction = IntOf(read, "transaction");
        if (!item || !amount || !transaction)
            return false;
        Apply(ReadName(item->bytes), *amount, *transaction);
        return true;
    }

    void Write()
    {
        for (const auto& [item, amount] : amounts)
            account.SetAmount(item, amount);
    }

private:
    /// The game decides its own rewards and costs. Within limits an overdraft stops at zero, as a refused save would
    /// leave the player stuck. The game initialises an item that it believes to have none of, so on one that we have
    /// granted meanwhile that is an addition.
    void Apply(std::string_view item, int64_t amount, int transaction)
    {
        if (amount < 0)
            throw Refusal("BadRequest", "The size of a change cannot be negative");

        switch (static_cast<ChangeKind>(transaction))
        {
        case ChangeKind::Addition:
        case ChangeKind::Initialize:
            return Change(item, [&](int held) { return Account::Added(held, amount); });
        case ChangeKind::Subtraction:
            return withLimits ? Change(item, [&](int held) { return Account::Added(held, -amount); })
                              : Change(item, [&](int held) { return Account::Spent(std::string(item), held, amount); });
        }
        throw Refusal("BadRequest", "No such kind of change");
    }

    template <class Rule>
    void Change(std::string_view item, Rule rule)
    {
        // The game names one item many times over, mostly one change after another.
        if (last >= amounts.size() || amounts[last].first != item)
        {
            const auto [found, isNew] = indexes.try_emplace(std::string(item), amounts.size());
            if (isNew)
                amounts.emplace_back(std::string(item), account.Amount(std::string(item)));
            last = found->second;
        }
        int& held = amounts[last].second;
        held = rule(held);
    }

    Account& account;
    const bool withLimits;
    std::vector<std::pair<std::string, int>> amounts;
    std::unordered_map<std::string, size_t> indexes;
    size_t last = 0;
};

/// A save's records: a key written many times is written once, with the last of its texts, in the order in which
/// the save first names it. Every entry is still read as the save gives it, so a bad one refuses the save as before.
class RecordTally
{
public:
    void Apply(const Json& record)
    {
        const std::string key = ReadName(record.At("keyId"));
        const std::string_view data = engine::AsText(record.At("data").AsBinary());
        Keep(key, data, record.At("dataType").AsInt());
    }

    /// An entry read in place, when it has the three members that a record needs, of the kinds that the game sends.
    bool TryApply(std::span<const engine::Bson::Field> read)
    {
        const engine::Bson::Field* key = FieldOf(read, "keyId", Json::Kind::String);
        const engine::Bson::Field* data = FieldOf(read, "data", Json::Kind::Binary);
        const std::optional<int> type = IntOf(read, "dataType");
        if (!key || !data || !type)
            return false;
        Keep(ReadName(key->bytes), data->bytes, *type);
        return true;
    }

    void Write(Account& account) const
    {
        for (const Entry& entry : records)
            account.SetRecord(entry.key, std::string(entry.data), entry.type);
    }

private:
    struct Entry
    {
        std::string key;
        std::string_view data;
        int type;
    };

    void Keep(std::string_view key, std::string_view data, int type)
    {
        const auto [found, isNew] = indexes.try_emplace(std::string(key), records.size());
        if (isNew)
            records.push_back({std::string(key), data, type});
        else
            records[found->second] = {std::string(key), data, type};
    }

    std::vector<Entry> records;
    std::unordered_map<std::string, size_t> indexes;
};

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
    // The lists are counted from their headers before any entry is read.
    SaveList changes(call, "items");
    SaveList records(call, "data");
    if (changes.Size() + records.Size() > size_t(limits.entriesPerSave))
        throw Refusal("TooManyChanges",
                      fmt::format("A save holds at most {} item changes and records", limits.entriesPerSave),
                      Refusal::TooLarge)
            .By("storage.entriesPerSave", call.account.Id());

    const int64_t storedBefore = call.account.StoredBytes();
    ItemTally items(call.account, withLimits);
    changes.ForEach<4>([&](auto read) { return items.TryApply(read); },
                       [&](const Json& change) { items.Apply(change); });
    items.Write();
    RecordTally savedRecords;
    records.ForEach<3>([&](auto read) { return savedRecords.TryApply(read); },
                       [&](const Json& record) { savedRecords.Apply(record); });
    savedRecords.Write(call.account);
    const int64_t stored = call.account.StoredBytes();
    if (stored > storedBefore)
        RequireRoomToGrow(call.context, call.account, stored, call.address);
    else if (stored < storedBefore)
        StoreShares::NoteHolding(call.context, call.account, stored, call.address);
    return Json::Object{{"items", ItemDocuments(call.account.ChangedItems())}};
}

constexpr std::string_view SaveCall = "changeItemsAndSaveData";
constexpr std::string_view SaveLists[] = {"items", "data"};

const BackendEndpoint loadConfig{"loadConfig", LoadConfig};
const BackendEndpoint loadItems{"loadItems", LoadItems};
const BackendEndpoint loadData{"loadData", LoadData};
const BackendEndpoint changeItemsAndSaveData{std::string(SaveCall), ChangeItemsAndSaveData};

} // namespace

std::span<const std::string_view> ListsReadInPlace(std::string_view api)
{
    if (api == SaveCall)
        return SaveLists;
    return {};
}

Json ItemDocuments(const std::vector<Item>& items)
{
    Json list = Json::Array();
    for (const Item& item : items)
        list.Append(
            Json::Object{{"itemId", item.id}, {"amount", item.amount}, {"updatedAt", Json::Date{item.updatedAt}}});
    return list;
}

} // namespace server
