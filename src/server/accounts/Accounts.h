#pragma once

#include "server/accounts/Account.h"

/// Finding, making and removing accounts. Each belongs to one social id.
namespace server::Accounts
{

std::optional<Account> Find(Context& context, AccountId id);
std::optional<Account> FindBySocialId(Context& context, const std::string& socialId);
Account Create(Context& context, const std::string& socialId);
/// Makes the account as good as new, under the same ids.
void Wipe(Context& context, Account account);
/// Hands the account to another social id. An account that id had is deleted, and its sessions go on with this one.
void Rebind(Context& context, Account account, const std::string& socialId);
/// Applies server/profiles/<name>.json: first the profile it `extends`, then each `ProfileSection`.
void ApplyProfile(Context& context, Account& account, const std::string& name);

} // namespace server::Accounts
