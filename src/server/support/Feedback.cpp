// Keeps what players write to the developers, in the table `feedback`, within the share of a day of each account, of
// each address and of everyone together, the last shared among the addresses that send.
#include "server/accounts/Account.h"
#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"
#include "server/core/Throttle.h"

#include <deque>

namespace server
{

namespace
{
constexpr size_t LongestMessage = 8000;

const Schema schema{R"(CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, sent_at INTEGER NOT NULL, message TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS feedback_by_account ON feedback (account_id, sent_at);
    CREATE INDEX IF NOT EXISTS feedback_by_time ON feedback (sent_at))"};

/// Messages and their bytes together.
struct Sent
{
    int64_t messages = 0;
    int64_t bytes = 0;

    bool HasRoomFor(size_t more, int64_t messageLimit, int64_t byteLimit) const
    {
        return messages < messageLimit && bytes + static_cast<int64_t>(more) <= byteLimit;
    }
};

/// What each address, and each wider network that holds one, has sent in the last day. The store keeps no addresses,
/// so these live in memory, as the new accounts of each address do; everyone's share of a day bounds how many there
/// are.
class SentByAddress
{
public:
    explicit SentByAddress(Context& context) : networks(context.options.listen.networks) {}

    /// Whether the address and its wider networks, each within the share of as many addresses as it is worth, have
    /// room for one more message of that many bytes.
    bool HasRoomFor(const AddressKey& address, Timestamp now, size_t bytes, const FeedbackLimits& limits)
    {
        Forget(now);
        return std::ranges::all_of(address.Networks(networks), [&](const Network& network) {
            const auto worth = static_cast<int64_t>(network.addresses);
            return Of(network.key).HasRoomFor(bytes, limits.messagesPerAddress * worth, limits.bytesPerAddress * worth);
        });
    }

    void Add(const AddressKey& address, Timestamp now, size_t bytes)
    {
        for (const Network& network : address.Networks(networks))
            sent[network.key].emplace_back(now, static_cast<int64_t>(bytes));
    }

private:
    void Forget(Timestamp now)
    {
        for (auto entry = sent.begin(); entry != sent.end();)
        {
            auto& messages = entry->second;
            while (!messages.empty() && messages.front().first <= now - Day)
                messages.pop_front();
            entry = messages.empty() ? sent.erase(entry) : std::next(entry);
        }
    }

    Sent Of(const std::string& key) const
    {
        Sent total;
        if (const auto found = sent.find(key); found != sent.end())
            for (const auto& [at, bytes] : found->second)
                total = {total.messages + 1, total.bytes + bytes};
        return total;
    }

    const NetworkLimits networks;
    std::map<std::string, std::deque<std::pair<Timestamp, int64_t>>> sent;
};

/// What everyone has sent in the last day, and each address of it, by the address's key. The messages of the day that
/// the store held at the start count for everyone alone. The day's total is summed from the store once, so that no
/// upload, and no refused one, sums it again.
struct SentToday : Takers
{
    explicit SentToday(Context& context) : Takers(Day)
    {
        for (const Row& row : context.db.Query("SELECT sent_at, LENGTH(CAST(message AS BLOB)) FROM feedback "
                                               "WHERE sent_at > ? ORDER BY sent_at",
                                               context.Now() - Day))
            Add({}, row[0].Int64(), row[1].Int64());
    }
};

/// Where the address is unknown, the account takes its share of everyone's day. No address holds a space.
std::string SenderOf(Call& call)
{
    return call.request.address.IsKnown() ? call.request.address.Text() : fmt::format("account {}", call.account.Id());
}

/// Whether the account, its address and everyone have room, in the last day, for one more message of that many bytes.
/// Everyone's day is shared among the addresses that have sent in it, as `Takers::ShareAllows` says.
bool HasRoomFor(Call& call, size_t size)
{
    const FeedbackLimits& limits = call.context.options.feedback;
    const Timestamp now = call.context.Now();
    const AddressKey& address = call.request.address;
    const Row own = *call.db.First("SELECT COUNT(*), COALESCE(SUM(LENGTH(CAST(message AS BLOB))), 0) FROM feedback "
                                   "WHERE account_id = ? AND sent_at > ?",
                                   call.account.Id(), now - Day);
    if (!Sent{own[0].Int64(), own[1].Int64()}.HasRoomFor(size, limits.messagesPerDay, limits.bytesPerDay) ||
        (address.IsKnown() && !call.context.State<SentByAddress>().HasRoomFor(address, now, size, limits)))
        return false;
    auto& sent = call.context.State<SentToday>();
    const std::string sender = SenderOf(call);
    const Takers::Taken all = sent.All(now);
    return sent.ShareAllows(sender, limits.messagesInAll, all.times, 1, &Takers::Taken::times, now) &&
           sent.ShareAllows(sender, limits.bytesInAll, all.bytes, static_cast<int64_t>(size), &Takers::Taken::bytes,
                            now);
}

Json Upload(Call& call)
{
    const std::string message = call.Body().At("message").AsString();
    if (message.empty() || message.size() > LongestMessage)
        return Json::Object{{"success", false}, {"message", "The message is empty or too long"}};
    // The game tells the player that the message was not sent.
    if (!HasRoomFor(call, message.size()))
    {
        call.context.bounds.Note({.bound = "feedback", .address = call.request.address, .account = call.account.Id()});
        return Json::Object{{"success", false}, {"message", "That is all the feedback that a day takes"}};
    }
    call.db.Execute("INSERT INTO feedback (account_id, sent_at, message) VALUES (?, ?, ?)", call.account.Id(),
                    call.context.Now(), message);
    if (call.request.address.IsKnown())
        call.context.State<SentByAddress>().Add(call.request.address, call.context.Now(), message.size());
    call.context.State<SentToday>().Add(SenderOf(call), call.context.Now(), static_cast<int64_t>(message.size()));
    return Json::Object{{"success", true}, {"message", "Thank you"}};
}

const Endpoint upload{"playerfeedback/upload", Upload};
// The longest message with every byte written as a six-byte escape, and room for the rest of the request.
const BodyLimit uploadBodies{"/java06/v1/playerfeedback/upload", [](Context&) { return 6 * LongestMessage + 1024; }};
} // namespace

} // namespace server
