// Keeps what players write to the developers, in the table `feedback`.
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
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE, sent_at INTEGER NOT NULL, message TEXT NOT NULL))"};

Json Upload(Call& call)
{
    const std::string message = call.Body().At("message").AsString();
    if (message.empty() || message.size() > LongestMessage)
        return Json::Object{{"success", false}, {"message", "The message is empty or too long"}};
    call.db.Execute("INSERT INTO feedback (account_id, sent_at, message) VALUES (?, ?, ?)", call.account.Id(),
                    call.context.Now(), message);
    return Json::Object{{"success", true}, {"message", "Thank you"}};
}

const Endpoint upload{"playerfeedback/upload", Upload};
} // namespace

} // namespace server
