#include "server/accounts/Identities.h"

#include "engine/io/Digest.h"
#include "server/core/Refusal.h"

namespace server::Identities
{
namespace
{

constexpr size_t MaxIdLength = 64;

const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS identities (social_id TEXT PRIMARY KEY, secret_digest TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS identity_devices (
        social_id TEXT NOT NULL REFERENCES identities(social_id),
        device TEXT NOT NULL,
        PRIMARY KEY (social_id, device)))"};

} // namespace

bool Verify(Context& context, const std::string& socialId, const std::string& token)
{
    const std::string secret = token.substr(0, token.find('.'));
    if (socialId.empty() || socialId.size() > MaxIdLength || secret.empty())
        return false;

    const std::string digest = engine::Digest::Sha256(socialId + ":" + secret);
    context.db.Execute("INSERT OR IGNORE INTO identities VALUES (?, ?)", socialId, digest);
    const SqlValue known = context.db.Scalar("SELECT secret_digest FROM identities WHERE social_id = ?", socialId);
    if (!engine::Digest::SecretsEqual(known.Text(), digest))
        return false;
    context.db.Execute("INSERT OR IGNORE INTO identity_devices VALUES (?, ?)", socialId, DeviceOf(token));
    return true;
}

void Require(Context& context, const std::string& socialId, const std::string& token)
{
    if (!Verify(context, socialId, token))
        throw Refusal("InvalidToken", "The access token does not belong to that account", Refusal::Unauthorized);
}

std::string DeviceOf(const std::string& token)
{
    const size_t dot = token.find('.');
    const bool hasDeviceKey = dot != std::string::npos && dot + 1 < token.size();
    return engine::Digest::Sha256(hasDeviceKey ? token.substr(dot + 1) : token);
}

bool WasHeldOn(Context& context, const std::string& socialId, const std::string& device)
{
    return context.db.Scalar("SELECT 1 FROM identity_devices WHERE social_id = ? AND device = ?", socialId, device)
        .Bool();
}

} // namespace server::Identities
