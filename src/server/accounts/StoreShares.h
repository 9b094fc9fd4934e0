#pragma once

#include "server/accounts/Account.h"

/// How much of the store an account may take, and whether the store may grow at all. A new account may keep only a
/// little more than the server gave it until it has played, so that a crowd of fresh accounts cannot take the disk
/// from the players who play; and nothing grows into the room that the store keeps free.
namespace server::StoreShares
{

/// The bytes of records and items, as `Account::StoredBytes` counts them, that the account may keep.
int64_t BytesFor(Context& context, const Account& account);
/// The bytes of replies that its sessions may keep for repeats of their requests.
int64_t ReplyBytesFor(Context& context, const Account& account);
/// Counts the end of one of its battles.
void NoteBattle(Context& context, const Account& account);
/// Takes what a new account holds now, such as a prepared profile or a copied account, as what the server gave it.
void NoteGiven(Context& context, const Account& account);
/// Refuses growth, as a full disk would ("DiskFull"), once the store has only its kept free room left, or would have
/// after `growth` more bytes.
void RequireStoreRoom(Context& context, int64_t growth = 0);

} // namespace server::StoreShares
