#pragma once

#include "server/accounts/Account.h"

/// How much of the store an account may take, and whether the store may grow at all. A new account may keep only a
/// little more than the server gave it until it has played, so that a crowd of fresh accounts cannot take the disk
/// from the players who play; and nothing grows into the room that the store keeps free.
///
/// As the store nears its bound, what it has left is a pool that accounts and addresses share: growth that would make
/// an account, or the accounts that last grew from one address, hold more than their part of what would be left is
/// refused, so that whoever holds the most is refused first, and room stays for new players and for those who hold
/// little. An account holds its records and items and the replies that its sessions keep for repeats, which as the
/// store nears its bound are let go rather than refused. What each account holds, and the address (with its wider
/// networks) that it last grew from, is kept in the store, so that the pool holds after a restart; an account of a
/// store from before this counts for an address from its next save that changes its size.
namespace server::StoreShares
{

/// The bytes of records and items, as `Account::StoredBytes` counts them, that the account may keep.
int64_t BytesFor(Context& context, const Account& account);
/// The bytes of replies that its sessions may keep for repeats of their requests, answered from `address`: its own
/// room, and as the store nears its bound no more than what its part of the pool, and its address's, leave beside
/// its records and items, down to nothing once the store has only its kept free room left.
int64_t ReplyBytesFor(Context& context, const Account& account, const AddressKey& address);
/// Notes that its sessions keep `bytes` of replies now, which its holding in the pool counts, under `address`.
void NoteReplies(Context& context, const Account& account, int64_t bytes, const AddressKey& address);
/// Counts the end of one of its battles.
void NoteBattle(Context& context, const Account& account);
/// Takes what a new account holds now, such as a prepared profile or a copied account, as what the server gave it.
void NoteGiven(Context& context, const Account& account);
/// Notes that the account holds `stored` bytes of records and items now, as a save from `address` has left it, for its
/// address's part of the pool, which counts its kept replies beside them.
void NoteHolding(Context& context, const Account& account, int64_t stored, const AddressKey& address);
/// For an account that has grown to `stored` bytes in a save from `address`: notes it, then refuses the growth, as a
/// full disk would ("DiskFull"), once the store has only its kept free room left, or the account or its address would
/// hold more than its part of what the store has left above that, its kept replies counted.
void RequireShareOfRoom(Context& context, const Account& account, int64_t stored, const AddressKey& address);
/// Refuses a new account from `address`, which would grow by a new account's room, as `RequireShareOfRoom` would.
void RequireRoomForNewAccount(Context& context, const AddressKey& address);

} // namespace server::StoreShares
