#include "server/accounts/Identities.h"
#include "support/ServerTest.h"

namespace engine
{
namespace
{

using server::Second;

class LoginsTest : public ServerTest
{
protected:
    LoginsTest() { options.guesses = {.freeFailures = 2, .firstWait = 10 * Second, .longestWait = 40 * Second}; }

    int LogIn(const std::string& socialId, const std::string& token)
    {
        const Json body = Json::Object{{"raveUserID", socialId}, {"raveAccessToken", token}};
        return Send("/java06/v1/login/ambsession", body.Dump()).status;
    }

    Json Verify(const std::string& socialId, const std::string& token)
    {
        return Json::Parse(
            Send("/java06/v1/social/verify", Json(Json::Object{{"id", socialId}, {"token", token}}).Dump()).body);
    }

    void Wait(server::Timestamp time) { Server().GetClock().Set(Server().GetClock().Now() + time); }
};

TEST_F(LoginsTest, VerifyingASecretClaimsNothing)
{
    EXPECT_EQ(Verify("named", "squatter.elsewhere")["valid"], true);
    EXPECT_EQ(Verify("named", "secret-of-named.device")["valid"], true);
    const Peer owner = LogInAs("named");
    EXPECT_EQ(Verify("named", "squatter.elsewhere")["valid"], false);
    EXPECT_EQ(Verify("named", owner.token)["valid"], true);
    EXPECT_EQ(LogIn("named", "squatter.elsewhere"), 401);
}

// Every right secret from a new device key notes that device, so the store keeps only an id's newest few.
TEST_F(LoginsTest, AnIdKeepsItsNewestDevices)
{
    const Peer owner = LogInAs("named");
    const std::string secret = owner.token.substr(0, owner.token.find('.'));
    for (int device = 0; device < 40; ++device)
        ASSERT_EQ(Verify("named", fmt::format("{}.device{}", secret, device))["valid"], true);
    Server().Transact([&](server::Context& context) {
        EXPECT_EQ(context.db.Scalar("SELECT COUNT(*) FROM identity_devices WHERE social_id = 'named'").Int(), 16);
        EXPECT_TRUE(
            server::Identities::WasHeldOn(context, "named", server::Identities::DeviceOf(secret + ".device39")));
        EXPECT_FALSE(server::Identities::WasHeldOn(context, "named", server::Identities::DeviceOf(owner.token)));
    });
    // A device let go proves itself again with its secret.
    EXPECT_EQ(LogIn("named", owner.token), 200);
    Server().Transact([&](server::Context& context) {
        EXPECT_TRUE(server::Identities::WasHeldOn(context, "named", server::Identities::DeviceOf(owner.token)));
    });
}

TEST_F(LoginsTest, WrongSecretsForOneIdAreSlowedDownButItsOwnDeviceIsNot)
{
    const Peer owner = LogInAs("alice", "phone");
    const std::string rightSecretElsewhere = "secret-of-alice.laptop";
    EXPECT_EQ(LogIn("alice", "guess.thief"), 401);
    EXPECT_EQ(LogIn("alice", "guess.thief"), 401);
    EXPECT_EQ(LogIn("alice", "guess.thief"), 401);
    // Refused unheard, even with the right secret, from a device that has not held the id.
    EXPECT_EQ(LogIn("alice", rightSecretElsewhere), 429);
    EXPECT_EQ(Verify("alice", rightSecretElsewhere)["errorCode"], "TooManyAttempts");
    EXPECT_EQ(LogIn("alice", owner.token), 200);

    Wait(10 * Second);
    EXPECT_EQ(LogIn("alice", "guess.thief"), 401);
    Wait(19 * Second);
    EXPECT_EQ(LogIn("alice", rightSecretElsewhere), 429);
    Wait(1 * Second);
    EXPECT_EQ(LogIn("alice", rightSecretElsewhere), 200);
}

TEST_F(LoginsTest, TheWaitGrowsToALimitAndIsForgotten)
{
    LogInAs("alice");
    for (int guess = 0; guess < 12; ++guess)
    {
        Wait(40 * Second);
        EXPECT_EQ(LogIn("alice", "guess.thief"), 401) << guess;
    }
    Wait(39 * Second);
    EXPECT_EQ(LogIn("alice", "guess.thief"), 429);
    Wait(options.guesses.forgetAfter);
    EXPECT_EQ(LogIn("alice", "guess.thief"), 401);
    EXPECT_EQ(LogIn("alice", "guess.thief"), 401);
    EXPECT_EQ(LogIn("alice", "guess.thief"), 401);
    EXPECT_EQ(LogIn("alice", "guess.thief"), 429);
}

TEST_F(LoginsTest, AStrangersGuessesDoNotKeepTheOwnerOutFromAnotherAddress)
{
    LogInAs("alice", "phone");
    const auto logInFrom = [&](const char* address, const std::string& token) {
        const Json body = Json::Object{{"raveUserID", "alice"}, {"raveAccessToken", token}};
        return SendFrom(address, "/java06/v1/login/ambsession", body.Dump()).status;
    };
    const auto newDevice = [](int number) { return fmt::format("secret-of-alice.device{}", number); };
    EXPECT_EQ(logInFrom("127.0.0.2", "guess.thief"), 401);
    EXPECT_EQ(logInFrom("127.0.0.2", "guess.thief"), 401);
    // The stranger guesses again as soon as each wait is over, which keeps the id waiting.
    for (int round = 0; round < 4; ++round)
    {
        EXPECT_EQ(logInFrom("127.0.0.2", "guess.thief"), 401) << round;
        EXPECT_EQ(logInFrom("127.0.0.2", newDevice(round)), 429) << round;
        EXPECT_EQ(logInFrom("127.0.0.3", newDevice(round)), 200) << round;
        Wait(options.guesses.longestWait);
    }
    // An address that has guessed wrong waits for the id as well.
    EXPECT_EQ(logInFrom("127.0.0.2", "guess.thief"), 401);
    EXPECT_EQ(logInFrom("127.0.0.4", "guess.thief"), 401);
    EXPECT_EQ(logInFrom("127.0.0.4", newDevice(10)), 429);
    EXPECT_EQ(logInFrom("127.0.0.3", newDevice(11)), 200);
}

// Fresh addresses that each guess once keep only the last quarter of an hour's keys, whatever their number.
TEST_F(LoginsTest, WrongSecretsAreForgottenOldestFirstOnceAQuarterOfAnHourHasPassed)
{
    LogInAs("alice");
    const auto guessFrom = [&](const std::string& address) {
        const Json body = Json::Object{{"raveUserID", "alice"}, {"raveAccessToken", "guess.thief"}};
        return SendFrom(address, "/java06/v1/login/ambsession", body.Dump()).status;
    };
    const auto remembered = [&] {
        size_t count = 0;
        Server().Transact([&](server::Context& context) { count = server::Identities::RememberedGuessers(context); });
        return count;
    };
    const server::Timestamp quarter = options.guesses.forgetAfter;
    EXPECT_EQ(guessFrom("127.0.0.2"), 401);
    EXPECT_EQ(guessFrom("127.0.0.3"), 401);
    Wait(quarter / 3);
    EXPECT_EQ(guessFrom("127.0.0.4"), 401);
    // The id and the three addresses.
    EXPECT_EQ(remembered(), 4u);
    Wait(quarter - quarter / 3);
    EXPECT_EQ(guessFrom("127.0.0.5"), 401);
    EXPECT_EQ(remembered(), 3u);
    Wait(quarter / 3);
    EXPECT_EQ(guessFrom("127.0.0.5"), 401);
    EXPECT_EQ(remembered(), 2u);
    // The id's own count went on while it was guessed at: its wait is as long as ever.
    EXPECT_EQ(guessFrom("127.0.0.5"), 429);
}

TEST_F(LoginsTest, OneAddressGuessingManyIdsIsSlowedDown)
{
    const Peer mallory = LogInAs("mallory");
    for (const char* victim : {"amy", "ben", "cat", "dan"})
        LogInAs(victim);
    const auto migration = [&](const std::string& victim) {
        return Post(mallory, "auth/migrateAccount",
                    Json::Object{{"AnonymousViveRu", "mallory"},
                                 {"AuthenticatedViveRu", victim},
                                 {"AuthenticatedRaveToken", "guess.thief"}})["errorCode"];
    };
    EXPECT_EQ(LogIn("amy", "guess.thief"), 401);
    EXPECT_EQ(Verify("ben", "guess.thief")["valid"], false);
    EXPECT_EQ(migration("cat"), "InvalidToken");
    EXPECT_EQ(migration("dan"), "TooManyAttempts");
    EXPECT_EQ(LogIn("dan", "guess.thief"), 429);
    // Nobody is kept from a new account, nor from one they hold on this device.
    EXPECT_EQ(LogInAs("newcomer").socialId, "newcomer");
    EXPECT_EQ(LogIn("mallory", mallory.token), 200);
}

} // namespace
} // namespace engine
