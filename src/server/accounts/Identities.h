#pragma once

#include "server/core/Context.h"

/// Proof of who owns a social id. A token is "<secret>.<device key>": the secret is remembered at an id's first
/// sight and must match ever after, and the device key tells which ids one installation has held.
namespace server::Identities
{

bool Verify(Context& context, const std::string& socialId, const std::string& token);
/// Refuses the request unless `Verify` holds.
void Require(Context& context, const std::string& socialId, const std::string& token);
/// The digest of the token's device key.
std::string DeviceOf(const std::string& token);
/// Whether that id has ever been proven from the device.
bool WasHeldOn(Context& context, const std::string& socialId, const std::string& device);

} // namespace server::Identities
