/*
 * Sends mailbox and account-copy requests to a test server and checks the amounts it then holds,
 * not only its replies.
 */
#include "support/ServerTest.h"

namespace server
{

namespace
{

using MailAndAdvertsTest = engine::ServerTest;
using engine::Json;

TEST_F(MailAndAdvertsTest, MailIsCollectedOnceAndOnlyByItsOwner)
{
    const Peer alice = LogInAs("alice");
    const Peer bob = LogInAs("bob");
    const int coins = AmountOnServer(alice.account, "INVENTORY.CURRENCY");
    // Needs a new account to have mail waiting, as at(0) throws on an empty list.
    const Json request =
        Json::Object{{"messageID", Post(alice, "mailbox/getMail").At("mail").AsArray().at(0).At("messageID")}};

    // Bob tries while the message is still uncollected, so his refusal can't be put down to an
    // earlier collection.
    EXPECT_FALSE(Post(bob, "mailbox/redeemMessage", request).At("success").AsBool());
    EXPECT_TRUE(Post(alice, "mailbox/redeemMessage", request).At("success").AsBool());
    EXPECT_FALSE(Post(alice, "mailbox/redeemMessage", request).At("success").AsBool());
    // Two tries by alice add 500 once, not 1000.
    EXPECT_EQ(AmountOnServer(alice.account, "INVENTORY.CURRENCY"), coins + 500);
    // Compares with alice's starting coins, so both new accounts must begin with the same amount.
    EXPECT_EQ(AmountOnServer(bob.account, "INVENTORY.CURRENCY"), coins);
    EXPECT_TRUE(Post(alice, "mailbox/getMail").At("mail").AsArray().empty());
}

TEST_F(MailAndAdvertsTest, OnlyAListedDemoAccountCanBeCopied)
{
    const Peer demo = LogInAs("demo");
    const Peer alice = LogInAs("alice");
    WithAccount(demo.account, [](server::Account& account) { account.Add("INVENTORY.SUMMON", 7); });
    const Json request = Json::Object{{"reason", "ExecDemo"}, {"sourceAccountID", demo.account}};
    EXPECT_EQ(Post(alice, "advertisement/copyAccountToPlayer", request).At("errorCode").AsString(), "Forbidden");
    EXPECT_EQ(AmountOnServer(alice.account, "INVENTORY.SUMMON"), 0);

    // The list changes while no server runs; the next request is served under it, with both
    // accounts kept across the stop.
    StopServer();
    options.demoAccounts = {demo.account};
    Post(alice, "advertisement/copyAccountToPlayer", request);
    EXPECT_EQ(AmountOnServer(alice.account, "INVENTORY.SUMMON"), 7);
}

} // namespace

} // namespace server
