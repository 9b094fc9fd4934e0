#include "server/accounts/StoredAccounts.h"

#include "engine/core/Json.h"
#include "engine/io/Xml.h"
#include "server/assets/PackedAssets.h"
#include "server/core/Content.h"

namespace server::StoredAccounts
{
namespace
{

/// The kinds of record that hold text, JSON and XML.
constexpr int PlainText = 1;
constexpr int JsonText = 3;
constexpr int XmlText = 4;

bool HasTable(Database& db, const char* name)
{
    return db.Scalar("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", name).Bool();
}

/// The game saves its records as XML or JSON, also those of the plain kind; a plain text that begins as neither is
/// taken as it stands.
bool Reads(const std::string& text, int kind)
{
    const bool isXml = kind == XmlText || (kind == PlainText && text.starts_with('<'));
    const bool isJson = kind == JsonText || (kind == PlainText && (text.starts_with('{') || text.starts_with('[')));
    try
    {
        if (isXml)
            engine::XmlDocument::Parse(text);
        else if (isJson)
            engine::Json::Parse(text);
        return true;
    }
    catch (const engine::Error&)
    {
        return false;
    }
}

void RequireAccount(Database& db, const std::filesystem::path& file, const std::string& socialId)
{
    if (!HasTable(db, "accounts") || !db.Scalar("SELECT 1 FROM accounts WHERE social_id = ?", socialId).Bool())
        throw DamagedStoreError(fmt::format("The store '{}' has lost the account of this device", file.string()));
}

void RequireReadableRecords(Database& db, const std::filesystem::path& file)
{
    if (!HasTable(db, "records"))
        return;
    for (const Row& row : db.Query("SELECT account_id, key, data, type FROM records WHERE type IN (?, ?, ?)", PlainText,
                                   JsonText, XmlText))
    {
        if (!Reads(row[2].Text(), row[3].Int()))
            throw DamagedStoreError(fmt::format("The store '{}' holds a record that cannot be read: '{}' of account {}",
                                                file.string(), row[1].Text(), row[0].Int64()));
    }
}

/// The item that the game gives itself when the player first leaves the intro conversation, which no table here lists.
constexpr const char* ConversationToken = "INVENTORY.RED";

/// Every item id that the game or this server may store: the catalogue, the gummies of the game's own table, among them
/// the heroes' shards, which the catalogue leaves out, and the conversation token.
std::set<std::string> KnownItems(const std::filesystem::path& packedRoot)
{
    Content content(packedRoot);
    std::set<std::string> known{ConversationToken};
    for (const auto& [id, definition] : content.Merged("items").AsObject())
        known.insert(id);
    // Each gummy is an element of that name.
    const engine::XmlNode gummies = PackedAssets(packedRoot).Xml("Data/Database/XML/Gummies.xml");
    for (const engine::XmlNode& gummy : gummies.Elements())
        known.insert("GUMMIES." + gummy.Name());
    return known;
}

/// An item id that nothing could have stored is one that has changed on the disk, such as by a flipped bit, which the
/// full check misses while the table's order still holds.
void RequireKnownItems(Database& db, const std::filesystem::path& file, const std::filesystem::path& packedRoot)
{
    if (!HasTable(db, "items"))
        return;
    const std::set<std::string> known = KnownItems(packedRoot);
    for (const Row& row : db.Query("SELECT account_id, item_id FROM items"))
    {
        if (!known.contains(row[1].Text()))
            throw DamagedStoreError(fmt::format("The store '{}' holds an item that the game does not know: '{}' of "
                                                "account {}",
                                                file.string(), row[1].Text(), row[0].Int64()));
    }
}

} // namespace

bool HoldsAnyAccount(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        return false;
    try
    {
        Database db(file, Database::ReadOnly{});
        return HasTable(db, "accounts") && db.Scalar("SELECT 1 FROM accounts LIMIT 1").Bool();
    }
    catch (const std::exception&)
    {
        return true;
    }
}

std::filesystem::path File(const ServerOptions& options)
{
    std::filesystem::path file = options.dataFolder / "server.sqlite";
    if (!options.expectedAccount.empty() && !std::filesystem::exists(file))
        throw DamagedStoreError(fmt::format("The store '{}' is missing", file.string()));
    return file;
}

void Check(Database& db, const std::filesystem::path& file, const ServerOptions& options)
{
    if (!options.expectedAccount.empty())
        RequireAccount(db, file, options.expectedAccount);
    RequireReadableRecords(db, file);
    if (options.knownItemsOnly)
        RequireKnownItems(db, file, options.content);
}

} // namespace server::StoredAccounts
