/*
 * Finds, makes, deletes and rebinds accounts, and fills them from prepared profiles. Creation goes
 * through `Insert` and deletion through `Delete`, so that the registered hooks run whichever
 * public function is called; `Wipe` is simply one after the other. `ApplyProfile` hands each part
 * of a profile to the function registered under that part's name.
 */
#include "server/accounts/Accounts.h"

#include "engine/core/Errors.h"
#include "server/accounts/StoreShares.h"
#include "server/core/Routes.h"

namespace server::Accounts
{
namespace
{

// AUTOINCREMENT keeps a deleted account's id from being handed to a new one, though `Wipe` may
// still insert it explicitly. Because `social_id` is unique, an old holder must be deleted before
// its social id is used again.
const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        social_id TEXT NOT NULL UNIQUE,
        display_name TEXT NOT NULL DEFAULT '',
        created_at INTEGER NOT NULL))"};

std::optional<Account> FromId(Context& context, const SqlValue& id)
{
    return id.IsNull() ? std::nullopt : std::optional(Account(context, id.Int()));
}

Account Insert(Context& context, std::optional<AccountId> id, const std::string& socialId)
{
    const int64_t row = context.db.Insert("INSERT INTO accounts (id, social_id, created_at) VALUES (?, ?, ?)", id,
                                          socialId, context.Now());
    Account account(context, static_cast<AccountId>(row));
    // The default name needs the row's id, so it is set after the insert: account 7 becomes
    // "Player7". The hooks then see a named account.
    account.SetDisplayName(fmt::format("Player{}", row));
    for (const auto& [name, hook] : OnAccountCreated::All())
        hook(context, account);
    return account;
}

void Delete(Context& context, Account& account)
{
    // The hooks run while the row still exists, so they can still read the account.
    for (const auto& [name, hook] : OnAccountDeleted::All())
        hook(context, account);
    context.db.Execute("DELETE FROM accounts WHERE id = ?", account.Id());
}

void ApplyDisplayName(Context&, Account& account, const Json& name)
{
    account.SetDisplayName(name.AsString());
}

void ApplyItems(Context&, Account& account, const Json& items)
{
    // Amounts are set, not added, so a profile overrides what its base gave: 100 from the base and
    // 500 here make 500.
    for (const auto& [item, amount] : items.AsObject())
        account.SetAmount(item, amount.AsInt());
}

void ApplyRecords(Context&, Account& account, const Json& records)
{
    // A string is stored as it stands, since `Dump` would put quotes around it; other values are
    // stored as JSON text.
    for (const auto& [key, record] : records.AsObject())
        account.SetRecord(key, record.IsString() ? record.AsString() : record.Dump());
}

const ProfileSection displayName{"displayName", ApplyDisplayName};
const ProfileSection items{"items", ApplyItems};
const ProfileSection records{"records", ApplyRecords};

} // namespace

std::optional<Account> Find(Context& context, AccountId id)
{
    return FromId(context, context.db.Scalar("SELECT id FROM accounts WHERE id = ?", id));
}

std::optional<Account> FindBySocialId(Context& context, const std::string& socialId)
{
    return FromId(context, context.db.Scalar("SELECT id FROM accounts WHERE social_id = ?", socialId));
}

Account Create(Context& context, const std::string& socialId)
{
    return Insert(context, std::nullopt, socialId);
}

void Wipe(Context& context, Account account)
{
    // Read first, because `SocialId` queries the row that `Delete` removes. The numeric id is held
    // in the object and outlives it.
    const std::string socialId = account.SocialId();
    Delete(context, account);
    Insert(context, account.Id(), socialId);
}

void Rebind(Context& context, Account account, const std::string& socialId)
{
    if (std::optional<Account> replaced = FindBySocialId(context, socialId))
    {
        // The sessions move while both accounts still exist; the deletion then frees the social id
        // for the update below.
        Sessions::Move(context, replaced->Id(), account.Id());
        Delete(context, *replaced);
    }
    context.db.Execute("UPDATE accounts SET social_id = ? WHERE id = ?", socialId, account.Id());
}

void ApplyProfile(Context& context, Account& account, const std::string& name)
{
    const Json& profile = context.content.Table("profiles/" + name + ".json");
    // The base goes first, so that this profile's sections are written over it.
    if (const Json* base = profile.Find("extends"))
        ApplyProfile(context, account, base->AsString());
    for (const auto& [section, value] : profile.AsObject())
    {
        // An unknown section is an error, so that a misspelt name does not pass unnoticed.
        // Sections before it have already been applied by then.
        if (const auto* apply = ProfileSection::Find(section))
            (*apply)(context, account, value);
        else if (section != "extends")
            throw engine::IoError(fmt::format("The profile '{}' has an unknown section '{}'", name, section));
    }
    StoreShares::NoteGiven(context, account);
}

} // namespace server::Accounts
