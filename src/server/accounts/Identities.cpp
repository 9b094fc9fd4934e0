#include "server/accounts/Identities.h"

#include "engine/io/Digest.h"
#include "server/core/Refusal.h"

namespace server::Identities
{
namespace
{

constexpr size_t MaxIdLength = 64;
/// The devices noted for one id, the newest: each right secret from a new device key would otherwise add a row for
/// good, and anyone who knows their own secret could fill the disk with them.
constexpr int DevicesPerId = 16;

const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS identities (social_id TEXT PRIMARY KEY, secret_digest TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS identity_devices (
        social_id TEXT NOT NULL REFERENCES identities(social_id),
        device TEXT NOT NULL,
        PRIMARY KEY (social_id, device)))"};

void NoteDevice(Context& context, const std::string& socialId, const std::string& device)
{
    if (!context.db.Execute("INSERT OR IGNORE INTO identity_devices VALUES (?, ?)", socialId, device))
        return;
    context.db.Execute("DELETE FROM identity_devices WHERE social_id = ?1 AND rowid NOT IN (SELECT rowid FROM "
                       "identity_devices WHERE social_id = ?1 ORDER BY rowid DESC LIMIT ?2)",
                       socialId, DevicesPerId);
}

/// The wrong secrets of each id and address, and of each wider network that holds an address, which may make as many
/// addresses' worth of them before it waits, and waits as many times less. Kept in memory only, as they matter for
/// minutes.
class Guesses
{
public:
    explicit Guesses(Context& context) : limits(context.options.guesses) {}

    /// Whether the key has a wrong secret that is not yet forgotten.
    bool HasFailed(const std::string& key, Timestamp now) const
    {
        const auto found = records.find(key);
        return found != records.end() && found->second.failures > 0 && !IsForgotten(found->second, now);
    }

    void RequireNoWait(const std::vector<Network>& keys, Timestamp now) const
    {
        Timestamp until = now;
        for (const Network& key : keys)
        {
            if (const auto found = records.find(key.key); found != records.end())
                until = std::max(until, found->second.waitUntil);
        }
        if (until > now)
            throw Refusal(
                "TooManyAttempts",
                fmt::format("Too many wrong secrets. Try again in {} s.", (until - now + Second - 1) / Second),
                Refusal::TooManyRequests)
                .By("guesses");
    }

    void NoteFailure(const std::vector<Network>& keys, Timestamp now)
    {
        Forget(now);
        for (const Network& key : keys)
        {
            const auto [entry, isNew] = records.try_emplace(key.key);
            Record& record = entry->second;
            if (!isNew)
                byLast.erase({record.last, key.key});
            record.failures++;
            record.last = now;
            byLast.emplace(now, key.key);
            const auto worth = static_cast<int>(std::max<size_t>(key.addresses, 1));
            if (record.failures > limits.freeFailures * worth)
                record.waitUntil = now + WaitAfter(record.failures - limits.freeFailures * worth) / worth;
        }
    }

    /// The ids, addresses and networks whose wrong secrets are not yet forgotten.
    size_t Remembered() const { return records.size(); }

private:
    struct Record
    {
        int failures = 0;
        Timestamp last = 0;
        Timestamp waitUntil = 0;
    };

    /// Lets go of the keys whose last wrong secret is old enough to be forgotten. Looking at them in the order of
    /// their last wrong secret, oldest first, finds those and no other, so that a crowd of fresh addresses that each
    /// guess once costs each guess the same however many have guessed.
    void Forget(Timestamp now)
    {
        while (!byLast.empty() && now - byLast.begin()->first >= limits.forgetAfter)
        {
            records.erase(byLast.begin()->second);
            byLast.erase(byLast.begin());
        }
    }

    bool IsForgotten(const Record& record, Timestamp now) const { return now - record.last >= limits.forgetAfter; }

    Timestamp WaitAfter(int excessFailures) const
    {
        Timestamp wait = limits.firstWait;
        for (int doubling = 1; doubling < excessFailures && wait < limits.longestWait; ++doubling)
            wait *= 2;
        return std::min(wait, limits.longestWait);
    }

    const GuessLimits limits;
    std::map<std::string, Record> records;
    /// Each key of `records` by its last wrong secret, oldest first.
    std::set<std::pair<Timestamp, std::string>> byLast;
};

std::string SecretOf(const std::string& token)
{
    return token.substr(0, token.find('.'));
}

std::string DigestOf(const std::string& socialId, const std::string& secret)
{
    return engine::Digest::Sha256(socialId + ":" + secret);
}

std::string AddressGuessKey(const std::string& address)
{
    return "address " + address;
}

/// The address's own key and those of its wider networks.
std::vector<Network> AddressGuessKeys(Context& context, const AddressKey& address)
{
    std::vector<Network> keys = address.Networks(context.options.listen.networks);
    for (Network& key : keys)
        key.key = AddressGuessKey(key.key);
    return keys;
}

std::vector<Network> GuessKeys(Context& context, const std::string& socialId, const AddressKey& address)
{
    std::vector<Network> keys{{.key = "id " + socialId}};
    std::ranges::move(AddressGuessKeys(context, address), std::back_inserter(keys));
    return keys;
}

/// The waits that hold a try from this id and address. A stranger who keeps guessing keeps the id waiting, so the
/// id's wait holds only an address that has guessed wrong itself: the owner, elsewhere, still gets in.
std::vector<Network> WaitKeys(Context& context, const Guesses& guesses, const std::string& socialId,
                              const AddressKey& address)
{
    if (!address.IsKnown() || guesses.HasFailed(AddressGuessKey(address.Text()), context.Now()))
        return GuessKeys(context, socialId, address);
    return AddressGuessKeys(context, address);
}

} // namespace

bool Verify(Context& context, const std::string& socialId, const std::string& token, const AddressKey& address)
{
    const std::string secret = SecretOf(token);
    if (socialId.empty() || socialId.size() > MaxIdLength || secret.empty())
        return false;
    const SqlValue known = context.db.Scalar("SELECT secret_digest FROM identities WHERE social_id = ?", socialId);
    if (known.IsNull())
        return true;

    const std::string device = DeviceOf(token);
    const bool isHeldHere = WasHeldOn(context, socialId, device);
    Guesses& guesses = context.State<Guesses>();
    const std::vector<Network> keys = GuessKeys(context, socialId, address);
    if (!isHeldHere)
        guesses.RequireNoWait(WaitKeys(context, guesses, socialId, address), context.Now());
    if (!engine::Digest::SecretsEqual(known.Text(), DigestOf(socialId, secret)))
    {
        guesses.NoteFailure(keys, context.Now());
        return false;
    }
    // The account chooser shows an account's figures only to a device that has proven it.
    NoteDevice(context, socialId, device);
    return true;
}

void Require(Context& context, const std::string& socialId, const std::string& token, const AddressKey& address)
{
    if (!Verify(context, socialId, token, address))
        throw Refusal("InvalidToken", "The access token does not belong to that account", Refusal::Unauthorized);
    context.db.Execute("INSERT OR IGNORE INTO identities VALUES (?, ?)", socialId, DigestOf(socialId, SecretOf(token)));
    NoteDevice(context, socialId, DeviceOf(token));
}

std::string DeviceOf(const std::string& token)
{
    const size_t dot = token.find('.');
    const bool hasDeviceKey = dot != std::string::npos && dot + 1 < token.size();
    return engine::Digest::Sha256(hasDeviceKey ? token.substr(dot + 1) : token);
}

size_t RememberedGuessers(Context& context)
{
    return context.State<Guesses>().Remembered();
}

bool IsBoundTo(Context& context, const std::string& socialId, const std::string& token)
{
    const SqlValue known = context.db.Scalar(
        "SELECT secret_digest FROM identities JOIN accounts USING (social_id) WHERE social_id = ?", socialId);
    return !known.IsNull() && engine::Digest::SecretsEqual(known.Text(), DigestOf(socialId, SecretOf(token)));
}

bool WasHeldOn(Context& context, const std::string& socialId, const std::string& device)
{
    return context.db.Scalar("SELECT 1 FROM identity_devices WHERE social_id = ? AND device = ?", socialId, device)
        .Bool();
}

} // namespace server::Identities
