/*
 * Runs the game's device side, meaning sign-in, store, analytics and chat, against a real server
 * in the same process. StartRun stands for a launch of the game and subscribes to its
 * notifications, which are collected in a map, while chat events go to a log that acts as the
 * screen. Notifications and chat events arrive as frames are stepped, so the helpers step the loop
 * before they look. What a test wants changed on the server goes through a transaction or through
 * the options, which are set before the server starts.
 */
#include "device/Billing.h"
#include "device/DeviceSettings.h"
#include "device/SocialAccount.h"
#include "engine/core/Clock.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/net/BackgroundWork.h"
#include "game/publisher/sdk/EngineMessageHandler.h"
#include "game/publisher/sdk/NotificationCenter.h"
#include "game/publisher/sdk/tarnwickGameReporting.h"
#include "game/publisher/sdk/tarnwickPurchase.h"
#include "game/publisher/sdk/tarnwickPurchaseAndroid.h"
#include "game/publisher/sdk/tarnwickRave.h"
#include "server/chat/ChatRooms.h"
#include "support/ChatLog.h"
#include "support/Eventually.h"
#include "support/ServerTest.h"

#include <future>
#include <gmock/gmock.h>
#include <thread>

namespace glimmets
{
namespace
{

using device::Billing;
using device::SocialAccount;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Store = tarnwickPurchaseAndroid;

constexpr const char* Product = "glimmets.gems.small";

// The one account that the club room admits. The rule below reads it at each check, so a test
// changes membership by assigning it, and sets it to 0 to leave nobody in.
server::AccountId clubMember = 0;
const server::ChatRoomAccess club{"glimmets.guild.club", [](server::Context&, server::AccountId account,
                                                            const std::string&) { return account == clubMember; }};

class DeviceTest : public ServerTest
{
protected:
    // A new run of the game on the same data folder.
    void StartRun()
    {
        // The reset comes first so that the handler and the observers below belong to the new run.
        // Clearing what was heard makes later counts cover this run alone.
        FrameLoop::Reset();
        device::SetServer(Url());
        Spawn<EngineMessageHandler>();
        heard.clear();
        for (const std::string name :
             {tarnwickRave::UserDidLogin, Store::NOTIFICATION_PURCHASE_ASKUSER, Store::NOTIFICATION_PURCHASE_CANCELLED,
              Store::NOTIFICATION_PURCHASE_SUCCEEDED_WITH_RECEIPT})
            NotificationCenter::Instance().AddObserver(
                [this, name](const std::string& arg) { heard[name].push_back(arg); }, name);
    }

    SocialAccount::SignInResult SignIn(const char* name, const char* password)
    {
        // The outcome arrives in a callback that writes to this local variable, so the method must
        // not return before it has come. The extra step afterwards lets a login notification that
        // is still queued reach the observers before a test counts them.
        std::optional<SocialAccount::SignInResult> result;
        SocialAccount::Instance().SignIn(name, password,
                                         [&](SocialAccount::SignInResult outcome) { result = outcome; });
        RunUntil([&] { return result.has_value(); });
        Step();
        return result.value();
    }

    const std::vector<std::string>& Receipts()
    {
        // Delivers waiting notifications first. The answer refers into the map that StartRun
        // clears, so a receipt needed in a later run has to be copied out, as the purchase test
        // does.
        Step();
        return heard[Store::NOTIFICATION_PURCHASE_SUCCEEDED_WITH_RECEIPT];
    }

    TarnwickChat& StartChat(const Peer& peer)
    {
        // The session call trades the player's login token for a chat token and the name of the
        // global room. The guild room is given in mixed case on purpose of the test's data, while
        // the server lists it in lower case, and the events show the lower-case name.
        const Json hello = Post(peer, "hello/session", Json::Object{{"authToken", peer.token}});
        TarnwickChat& chat = TarnwickChat::Instance();
        chat.Initialize({.authToken = hello.At("chatAuthToken").AsString(),
                         .globalRoomName = hello.At("chatRoomInstanceName").AsString(),
                         .maxCacheSize = 10,
                         .guildRoomNameProvider = [] { return OptionalText("Glimmets.Guild.Club"); }});
        chat.Clients().RegisterClient(screen);
        return chat;
    }

    void PostLine(const std::string& room, const std::string& body)
    {
        // Chat rooms are part of the server's state, so the line is posted inside a transaction
        // and not straight from the test's thread.
        Server().Transact(
            [&](server::Context& context) { context.State<server::ChatRooms>().Post(room, "Bot", body); });
    }

    // What the screen has been told since last asked, once it has been told `last`.
    std::vector<std::string> EventsUntil(const std::string& last)
    {
        // Steps a frame before each look, since events reach the screen only that way. Emptying
        // the log afterwards means the next call starts from nothing, so tests can compare whole
        // lists and notice an event too many.
        Eventually([&] { return Step(), std::ranges::count(screen.events, last) > 0; });
        return std::exchange(screen.events, {});
    }

    // Arguments of the notifications heard in this run, by notification name and in order of
    // arrival.
    std::map<std::string, std::vector<std::string>> heard;
    ChatLog screen;
};

TEST_F(DeviceTest, AGuestIsKeptAndSigningInIsAnnouncedOnlyOnARealChange)
{
    using enum SocialAccount::SignInResult;
    // One wrong password is free, and the next one starts a wait of a minute.
    options.guesses = {.freeFailures = 1, .firstWait = server::Minute};
    StartRun();
    const std::string guest = tarnwickRave::currentViveRu();
    StartRun();
    EXPECT_EQ(tarnwickRave::currentViveRu(), guest);
    EXPECT_FALSE(tarnwickRave::isAuthenticated());
    EXPECT_EQ(SignIn("Z", "long enough"), BadName);
    EXPECT_EQ(SignIn("Zed", "short"), ShortPassword);

    EXPECT_EQ(SignIn("Zed", "open sesame"), SignedIn);
    // A space and another case still mean the same player, so this succeeds without a second
    // announcement: the count below stays at one.
    EXPECT_EQ(SignIn(" zed", "open sesame"), SignedIn);
    EXPECT_EQ(heard[tarnwickRave::UserDidLogin].size(), 1u);
    EXPECT_EQ(tarnwickRave::lastViveRu(), guest);
    EXPECT_THAT(Files::ReadText(device::PrivateFile("account.json")), Not(HasSubstr("sesame")));
    // As the game does once it is told; the name belongs to that password from then on.
    Post({}, "login/ambsession",
         Json::Object{{"raveUserID", tarnwickRave::currentViveRu()},
                      {"raveAccessToken", tarnwickRave::currentAccessToken()}});

    tarnwickRave::logoutCurrentUser();
    // The first failure is the free one and the second starts the wait. Both are still answered as
    // wrong passwords.
    EXPECT_EQ(SignIn("Zed", "a wrong guess"), WrongPassword);
    EXPECT_EQ(SignIn("Zed", "a wrong guess"), WrongPassword);
    // Amy gets an account under an id built from the digest of her name in lower case, made from
    // another device. No guess at her has failed yet, so the refusal that follows comes from the
    // two failures on Zed. Zed's right password is let in all the same.
    LogInAs("u" + Digest::Sha256("amy").substr(0, 24), "her phone");
    EXPECT_EQ(SignIn("Amy", "a guess"), TooManyTries);
    EXPECT_EQ(SignIn("Zed", "open sesame"), SignedIn);
    tarnwickRave::logoutCurrentUser();
    StopServer();
    EXPECT_EQ(SignIn("Zed", "open sesame"), Unreachable);
    // A sign-in that cannot reach the server leaves the player as the guest they were.
    EXPECT_TRUE(tarnwickRave::isCurrentGuest());
}

TEST_F(DeviceTest, APurchaseIsDeliveredAgainUntilItIsFinished)
{
    StartRun();
    EXPECT_FALSE(tarnwickPurchase::canStartPurchase("unknown"));
    Store::beginPurchase(Product);
    Store::completePurchase(Product);
    // The purchase is called off at the question, so there is one question, one cancellation and
    // no receipt.
    Billing::Instance().Cancel();
    EXPECT_TRUE(Receipts().empty());
    EXPECT_THAT(heard[Store::NOTIFICATION_PURCHASE_ASKUSER], ElementsAre(Product));
    EXPECT_THAT(heard[Store::NOTIFICATION_PURCHASE_CANCELLED], ElementsAre(Product));

    Store::completePurchase(Product);
    Billing::Instance().Confirm();
    const std::string receipt = Receipts().at(0);

    StartRun();
    Store::restorePurchase(Product);
    Store::consumePurchase(Product);
    Store::completePurchase(Product);
    // Three calls in the new run bring two receipts, both equal to the first run's. Nothing is
    // confirmed again, because the purchase was already paid for.
    EXPECT_THAT(Receipts(), ElementsAre(receipt, receipt));
    tarnwickPurchase::finishPurchase(Product);

    StartRun();
    Store::restorePurchase(Product);
    // Finishing is what ends the deliveries, and it holds across a restart.
    EXPECT_TRUE(Receipts().empty());
}

TEST_F(DeviceTest, TheServerHonoursAReceipt)
{
    // Tells the server what the product is worth: 80 gems, the amount checked at the end.
    WriteContent("products/Gems.json", R"({"gems": {"productId": "glimmets.gems.small", "add": {"GEMS": 80}}})");
    StartRun();
    Store::completePurchase(Product);
    Billing::Instance().Confirm();
    const Json receipt = Json::Parse(Receipts().at(0));
    // The receipt is JSON that holds another JSON document as a string, so it is parsed twice. The
    // purchase is then put together again with two members renamed, mPackageName to packageName
    // and mPurchaseToken to purchaseToken, while the signature is passed on unchanged.
    const Json inner = Json::Parse(receipt.At("mReceipt").AsString());
    const Json rebuilt = Json::Object{{"orderId", inner["orderId"]},
                                      {"purchaseTime", inner["purchaseTime"]},
                                      {"productId", inner["productId"]},
                                      {"packageName", inner["mPackageName"]},
                                      {"purchaseToken", inner["mPurchaseToken"]}};

    const Peer amy = LogInAs("amy");
    const Json data = Json::Object{{"purchaseData", rebuilt.Dump()}, {"signature", receipt["mSignature"]}};
    const Json answer = CallBackend(BackendRequest(amy, "applyPurchase", {{"market", "google"}, {"data", data}}));
    EXPECT_EQ(AmountOnServer(amy.account, "GEMS"), 80) << answer.Dump();
}

TEST_F(DeviceTest, AnalyticsStayInALocalFile)
{
    tarnwickGameReporting::logCustomPlacement("mainmenu_shown");
    EXPECT_TRUE(tarnwickGameReporting::logCustomEventSerialized({}, 0, 0, "battle_won", {}, {}, "{}"));
    const std::string recorded = Files::ReadText(device::PrivateFile("analytics.jsonl"));
    EXPECT_THAT(recorded, HasSubstr(R"("kind":"placement","name":"mainmenu_shown")"));
    // The first argument was left empty and is written as null, and the fourth becomes details1.
    // The file keeps the name null instead of borrowing the text from there.
    EXPECT_THAT(recorded, HasSubstr(R"("name":null,"value":0,"level":0,"details1":"battle_won")"));
}

TEST_F(DeviceTest, ChatSwitchesRoomsAndAGuildRoomIsForItsMembersOnly)
{
    StartRun();
    const Peer amy = LogInAs("amy");
    WithAccount(amy.account, [](server::Account& account) { account.SetDisplayName("Amy"); });
    clubMember = amy.account;
    // Said before Amy connects, so seeing these lines later proves that joining a room also brings
    // what was said earlier.
    PostLine("glimmets.global", "welcome");
    PostLine("glimmets.guild.club", "members only");

    TarnwickChat& chat = StartChat(amy);
    EXPECT_THAT(EventsUntil("Bot: welcome"), ElementsAre("connected", "joined glimmets.global", "Bot: welcome"));
    chat.Send("hi");
    EXPECT_THAT(EventsUntil("Amy: hi"), ElementsAre("Amy: hi"));

    chat.JoinGuildRoom();
    // The guild room is announced twice: at once when the move is asked for, together with leaving
    // the old room, and again when the server has answered, followed by the room's earlier lines.
    EXPECT_THAT(EventsUntil("Bot: members only"), ElementsAre("joined glimmets.guild.club", "left glimmets.global",
                                                              "joined glimmets.guild.club", "Bot: members only"));
    EXPECT_EQ(chat.StatusMessage(), "In Guild");

    // Changed inside a transaction because the server reads it while handling requests on its own
    // side.
    Server().Transact([](server::Context&) { clubMember = 0; });
    PostLine("glimmets.guild.club", "she has gone");
    chat.JoinGuildRoom();
    // Asking for the guild room without being a member leads back to the global one, whose earlier
    // lines are shown again. The line posted after she left the club never reaches her.
    EXPECT_THAT(EventsUntil("Amy: hi"), ElementsAre("joined glimmets.global", "left glimmets.guild.club",
                                                    "joined glimmets.global", "Bot: welcome", "Amy: hi"));
}

// A loop stepped by hand, as the play scripts run the game, waits for work under way between its frames: each frame
// then takes in a whole answer of the server, and a move to another room has settled two frames after it was asked.
TEST_F(DeviceTest, ChatIsUnderWayUntilTheServerHasAnsweredInFull)
{
    StartRun();
    const Peer amy = LogInAs("amy");
    clubMember = amy.account;
    TarnwickChat& chat = StartChat(amy);
    // Waits until the server's answer is in before stepping, so the events of a frame do not
    // depend on how fast the server is.
    const auto nextFrame = [this] {
        EXPECT_TRUE(BackgroundWork::WaitUntilIdle());
        Step();
        return std::exchange(screen.events, {});
    };
    EXPECT_THAT(nextFrame(), ElementsAre("connected"));
    EXPECT_THAT(nextFrame(), ElementsAre("joined glimmets.global"));

    // Repeated so that work left over from one move would upset the frames of the next.
    for (int round = 0; round < 3; ++round)
    {
        chat.JoinGuildRoom();
        EXPECT_THAT(nextFrame(), ElementsAre("joined glimmets.guild.club", "left glimmets.global"));
        EXPECT_THAT(nextFrame(), ElementsAre("joined glimmets.guild.club"));
        EXPECT_EQ(chat.StatusMessage(), "In Guild");
        chat.JoinGlobalRoom();
        EXPECT_THAT(nextFrame(), ElementsAre("joined glimmets.global", "left glimmets.guild.club"));
        EXPECT_THAT(nextFrame(), ElementsAre("joined glimmets.global"));
    }
    EXPECT_TRUE(BackgroundWork::IsIdle());
}

// A server that keeps the connection but says nothing to a join must not hold a loop stepped by hand for ever: after a
// while the chat stops counting the answer as under way, and takes it in all the same once it comes.
TEST_F(DeviceTest, ChatStopsWaitingForAnAnswerThatDoesNotCome)
{
    StartRun();
    const Peer amy = LogInAs("amy");
    clubMember = amy.account;
    TarnwickChat& chat = StartChat(amy);
    EventsUntil("joined glimmets.global");

    std::promise<void> held;
    std::promise<void> release;
    // Keeps a transaction open on another thread, so the server cannot answer the join until it is
    // released.
    std::thread busyServer([&] {
        Server().Transact([&](server::Context&) {
            held.set_value();
            release.get_future().wait();
        });
    });
    // The join must not go out before the transaction is held, or the server might answer it
    // first.
    held.get_future().wait();
    chat.JoinGuildRoom();
    // False means work was still under way after seven seconds. The step that follows lets the
    // chat give up waiting, and only then does it count as idle.
    const bool answered = BackgroundWork::WaitUntilIdle(std::chrono::seconds(7));
    Step();
    const bool idle = BackgroundWork::IsIdle();
    // The thread is released and joined before the results are checked, since a std::thread
    // destroyed while still running ends the program.
    release.set_value();
    busyServer.join();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(idle);
    EXPECT_THAT(EventsUntil("left glimmets.global"), ElementsAre("joined glimmets.guild.club", "left glimmets.global"));
}

TEST_F(DeviceTest, ChatComesBackAfterAServerRestartWithoutRepeatingLinesOrDroppingOnesUnseen)
{
    StartRun();
    PostLine("glimmets.global", "before");
    TarnwickChat& chat = StartChat(LogInAs("amy"));
    EventsUntil("Bot: before");

    // Fixes the port so that the server started next is found at the address the chat already
    // knows.
    options.listen.port = Server().Port();
    StopServer();
    EXPECT_THAT(EventsUntil("disconnected"), ElementsAre("disconnected"));
    // A line said meanwhile cannot go out, and the caller hears so rather than losing it unseen.
    EXPECT_THROW(chat.Send("lost"), IoError);
    PostLine("glimmets.global", "after");
    // Moves the game's clock past the pause before the next attempt to connect, without six real
    // seconds going by.
    Clock::Skip(TimeSpan::FromSeconds(6));
    // The line seen before the break is not shown again, while the one posted during it is.
    EXPECT_THAT(EventsUntil("Bot: after"), ElementsAre("connected", "joined glimmets.global", "Bot: after"));
}

// Another player in the room, as the server sees them.
struct ListeningSocket : server::Socket
{
    void SendText(std::string text) override
    {
        // The server may send from its own thread while the test reads, so frames is touched only
        // under this lock.
        const std::lock_guard lock(mutex);
        frames.push_back(Json::Parse(text).At("body").AsString());
    }
    void SendShared(std::shared_ptr<const std::string> text) override { SendText(*text); }
    void SendBinary(std::string) override {}
    void Close() override {}
    void MarkLoggedIn(int64_t) override {}

    std::mutex mutex;
    std::vector<std::string> frames;
};

TEST_F(DeviceTest, AChatterWhoSaysTooMuchIsHeldBackAndAloneToldSo)
{
    // Three lines may go at once, then one more for every two seconds.
    options.chatLines = {.burst = 3, .every = 2 * server::Second};
    StartRun();
    const Peer amy = LogInAs("amy");
    WithAccount(amy.account, [](server::Account& account) { account.SetDisplayName("Amy"); });
    const auto other = std::make_shared<ListeningSocket>();
    const server::AccountId bob = LogInAs("bob").account;
    Server().Transact(
        [&](server::Context& context) { context.State<server::ChatRooms>().Listen(other, bob, "glimmets.global"); });
    TarnwickChat& chat = StartChat(amy);
    EventsUntil("joined glimmets.global");

    for (int line = 0; line < 20; ++line)
        chat.Send(fmt::format("line {}", line));
    // Answered once the server has read every line before it.
    chat.JoinGlobalRoom();
    const std::string notice = "System: You are sending lines too fast. Wait a moment, then try again.";
    // Of twenty lines the first three pass. The other seventeen bring a single notice between
    // them, not one each.
    EXPECT_THAT(EventsUntil("joined glimmets.global"),
                ElementsAre("Amy: line 0", "Amy: line 1", "Amy: line 2", notice, "joined glimmets.global"));

    // Two seconds on the server's clock earn exactly the one line sent next.
    Server().GetClock().Set(Server().GetClock().Now() + options.chatLines.every);
    chat.Send("later");
    EXPECT_THAT(EventsUntil("Amy: later"), ElementsAre("Amy: later"));
    const std::lock_guard lock(other->mutex);
    // Bob sees neither the refused lines nor the notice, which went to Amy alone.
    EXPECT_THAT(other->frames, ElementsAre("line 0", "line 1", "line 2", "later"));
}

} // namespace
} // namespace glimmets
