#pragma once

#include "server/core/Context.h"

/// Proof of who owns a social id. A token is "<secret>.<device key>": the secret is bound to an id at its first login
/// and must match ever after, and the device key tells which ids one installation has held. Wrong secrets slow down
/// the id and the address that they come from (`ServerOptions::guesses`): while the address must wait, or the id must
/// and the address has guessed wrong itself, a try is refused without being looked at, unless it comes from a device
/// that has held the id.
namespace server::Identities
{

/// Whether the token proves the id. An id that has never logged in is proven by any secret, and stays free.
bool Verify(Context& context, const std::string& socialId, const std::string& token, const AddressKey& address);
/// Refuses the request unless `Verify` holds. An id that has never logged in becomes the token's.
void Require(Context& context, const std::string& socialId, const std::string& token, const AddressKey& address);
/// The digest of the token's device key.
std::string DeviceOf(const std::string& token);
/// Whether the id has logged in with the token's secret, and has an account. Changes nothing, not even the counts of
/// wrong secrets.
bool IsBoundTo(Context& context, const std::string& socialId, const std::string& token);
/// Whether that id has ever been proven from the device.
bool WasHeldOn(Context& context, const std::string& socialId, const std::string& device);
/// How many ids, addresses and networks have wrong secrets that are not yet forgotten: only those of the last
/// `GuessLimits::forgetAfter` are kept.
size_t RememberedGuessers(Context& context);

} // namespace server::Identities
