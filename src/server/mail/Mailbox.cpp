/*
 * Stores messages for accounts as JSON text, one row each, and pays out their rewards when they
 * are collected. Send adds a row, and the list request hands out the row's id as messageID, which
 * the redeem request takes back. Redeeming deletes the row, so whatever is in the table is still
 * uncollected.
 */
#include "server/mail/Mailbox.h"

namespace server
{

namespace
{

// Ids are never used twice, so a late repeat cannot collect a newer message.
const Schema schema{R"(
CREATE TABLE IF NOT EXISTS mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    message TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS mail_by_account ON mail (account_id))"};

Json GetMail(Call& call)
{
    Json mail = Json::Array();
    for (const Row& row :
         call.db.Query("SELECT id, message FROM mail WHERE account_id = ? ORDER BY id DESC", call.account.Id()))
    {
        Json message = Json::Parse(row[1].Text());
        message["messageID"] = row[0].Int();
        mail.Append(std::move(message));
    }
    return Json::Object{{"mail", std::move(mail)}};
}

Json RedeemMessage(Call& call)
{
    // One statement both claims the message and checks its owner: a repeat, or the id of another
    // account's message, matches no row and pays nothing.
    const auto row = call.db.First("DELETE FROM mail WHERE id = ? AND account_id = ? RETURNING message",
                                   call.Body().At("messageID").AsInt(), call.account.Id());
    if (!row)
        return Json::Object{{"success", false}};
    // A message without rewards is still used up and answers success.
    const Json rewards = Json::Parse(row->front().Text()).ValueOr("rewards", Json::Array());
    for (const Json& reward : rewards.AsArray())
        call.account.Add(reward.At("id").AsString(), reward.At("amount").AsInt());
    return Json::Object{{"success", true}, {"modifiedItems", call.account.ModifiedItems()}};
}

void CountMail(Call& call, Json& reply)
{
    reply["unreadMailCount"] =
        call.db.Scalar("SELECT COUNT(*) FROM mail WHERE account_id = ?", call.account.Id()).Int();
}

void SendWelcome(Context& context, Account& account)
{
    // Clearing first leaves one set of welcome messages, not two, if this runs again for the same
    // account.
    context.db.Execute("DELETE FROM mail WHERE account_id = ?", account.Id());
    for (const auto& [name, message] : context.content.Merged("welcomeMail").AsObject())
        Mailbox::Send(context, account.Id(), message);
}

const Endpoint getMail{"mailbox/getMail", GetMail};
const Endpoint redeemMessage{"mailbox/redeemMessage", RedeemMessage};
const HelloFields countMail{"mail", CountMail};
const OnAccountCreated sendWelcome{"mail", SendWelcome};

} // namespace

void Mailbox::Send(Context& context, AccountId recipient, const Json& message)
{
    // SQLite assigns the id when it is given NULL.
    context.db.Execute("INSERT INTO mail VALUES (NULL, ?, ?)", recipient, message.Dump());
}

} // namespace server
