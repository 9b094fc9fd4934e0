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

/// The game decides its own rewards and costs. Within limits an overdraft stops at zero, as a refused save would
/// leave the player stuck. The game initialises an item that it believes to have none of, so on one that we have
/// granted meanwhile that is an addition.
void ApplyChange(Account& account, const Json& change, bool withLimits)
{
    const std::string item = ReadName(change.At("itemId"));
    const int64_t amount = change.At("amount").AsInt();
    if (amount < 0)
        throw Refusal("BadRequest", "The size of a change cannot be negative");

    switch (static_cast<ChangeKind>(change.At("transaction").AsInt()))
    {
    case ChangeKind::Addition:
    case ChangeKind::Initialize:
        return account.Add(item, amount);
    case ChangeKind::Subtraction:
        return withLimits ? account.Add(item, -amount) : account.Spend(item, amount);
    }
    throw Refusal("BadRequest", "No such kind of change");
}

const Json::Array& ListOf(BackendCall& call, const char* member)
{
    static const Json::Array none;
    const Json* list = call.request.Find(member);
    return list ? list->AsArray() : none;
}

void RequireRoomToGrow(Context& context, const Account& account, int64_t stored)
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
                      Refusal::TooLarge);
    StoreShares::RequireStoreRoom(context);
}

/// One player's saves must neither hold the server for long nor fill its disk, nor may new accounts take the disk
/// from those who play. An account that is over its room already, or a store that has only its kept free room left,
/// may still save what does not make the account larger.
Json ChangeItemsAndSaveData(BackendCall& call)
{
    const StorageLimits& limits = call.context.options.storage;
    const bool withLimits = call.request.At("withLimits").AsBool();
    const Json::Array& changes = ListOf(call, "items");
    const Json::Array& records = ListOf(call, "data");
    if (changes.size() + records.size() > size_t(limits.entriesPerSave))
        throw Refusal("TooManyChanges",
                      fmt::format("A save holds at most {} item changes and records", limits.entriesPerSave),
                      Refusal::TooLarge);

    const int64_t storedBefore = call.account.StoredBytes();
    for (const Json& change : changes)
        ApplyChange(call.account, change, withLimits);
    for (const Json& record : records)
        call.account.SetRecord(ReadName(record.At("keyId")), std::string(engine::AsText(record.At("data").AsBinary())),
                               record.At("dataType").AsInt());
    const int64_t stored = call.account.StoredBytes();
    if (stored > storedBefore)
        RequireRoomToGrow(call.context, call.account, stored);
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
