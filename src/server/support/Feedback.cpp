// Keeps what players write to the developers, in the table `feedback`, within each account's share of a day.
#include "server/accounts/Account.h"
#include "server/core/Context.h"
#include "server/core/Refusal.h"
#include "server/core/Routes.h"

namespace server
{

namespace
{
constexpr size_t LongestMessage = 8000;

const Schema schema{R"(CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, sent_at INTEGER NOT NULL, message TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS feedback_by_account ON feedback (account_id, sent_at))"};

/// Whether the account has room, in the last day, for one more message of that many bytes.
bool HasRoomFor(Call& call, size_t bytes)
{
    const FeedbackLimits& limits = call.context.options.feedback;
    const Row sent = *call.db.First("SELECT COUNT(*), COALESCE(SUM(LENGTH(CAST(message AS BLOB))), 0) FROM feedback "
                                    "WHERE account_id = ? AND sent_at > ?",
                                    call.account.Id(), call.context.Now() - Day);
    return sent[0].Int() < limits.messagesPerDay && sent[1].Int64() + static_cast<int64_t>(bytes) <= limits.bytesPerDay;
}

Json Upload(Call& call)
{
    const std::string message = call.Body().At("message").AsString();
    if (message.empty() || message.size() > LongestMessage)
        return Json::Object{{"success", false}, {"message", "The message is empty or too long"}};
    // The game tells the player that the message was not sent.
    if (!HasRoomFor(call, message.size()))
        return Json::Object{{"success", false}, {"message", "That is all the feedback that a day takes"}};
    call.db.Execute("INSERT INTO feedback (account_id, sent_at, message) VALUES (?, ?, ?)", call.account.Id(),
                    call.context.Now(), message);
    return Json::Object{{"success", true}, {"message", "Thank you"}};
}

const Endpoint upload{"playerfeedback/upload", Upload};
} // namespace

} // namespace server
