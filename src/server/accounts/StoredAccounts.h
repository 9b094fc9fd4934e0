#pragma once

#include "server/core/ServerOptions.h"
#include "server/store/Database.h"

/// What an opened store must still hold before the server writes to it: the account that the device names, saved
/// records that read and, where asked, only items that can be given. A store that fails any of these has lost progress,
/// which the server must not bury under new writes.
namespace server::StoredAccounts
{

/// The store's file. Throws DamagedStoreError when it is missing though it must hold an account, before anything
/// could make an empty one in its place.
std::filesystem::path File(const ServerOptions& options);
/// Throws DamagedStoreError, naming the file.
void Check(Database& db, const std::filesystem::path& file, const ServerOptions& options);

/// Whether the store's file holds an account, looked at without writing to it. A file that is there but cannot be
/// read counts as holding one: whatever it held is out of sight.
bool HoldsAnyAccount(const std::filesystem::path& file);

} // namespace server::StoredAccounts
