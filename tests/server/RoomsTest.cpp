/*
 * Plays several game clients, and one bare socket, against the test server's rooms. A client does
 * nothing by itself: its session and its socket client advance when their updates run, which
 * waiting does over and over until a condition holds. Seating a player goes through login, the
 * edge connection, matchmaking and the room in that order, each step waiting for the state the
 * next one needs. The bare socket skips the client, so that a test can send frames no client would
 * and read the answers as they came.
 */
#include "RoomMessages.pb.h"
#include "engine/io/Files.h"
#include "engine/net/WebSocket.h"
#include "game/net/GlimmetServer.h"
#include "game/net/NetworkConfig.h"
#include "game/services/rooms/GlimmetSocketClient.h"
#include "game/services/sync/SampleSyncHost.h"
#include "support/Eventually.h"
#include "support/ServerTest.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// One player with the whole client stack. The client holds on to the session beside it, so a
// player must stay where it was built.
struct RoomPlayer : Tracked
{
    GameRoom& Room() { return client.GetGameRoom(); }
    auto Samples() { return Room().SyncObjects().getSyncHostsByType<SampleSyncHost>(messages::SAMPLE_SYNCOBJ); }

    // The server answers in order, so once this is acknowledged everything sent before it has been answered too.
    void Settle()
    {
        // The ping travels the same connection as everything before it, which makes its
        // acknowledgement a barrier: once it is in, the effects of earlier messages can be checked
        // without sleeping.
        bool acknowledged = false;
        client.GetSocketClient().Send("ping", "ping", Json::Object(), [&] { acknowledged = true; });
        Await([&] { return acknowledged; });
    }

    // Runs the updates between checks, since replies and callbacks are taken in there. A condition
    // that stays false until Eventually gives up fails the test, but the assertion returns from
    // this helper alone, not from its caller.
    void Await(const std::function<bool()>& condition)
    {
        ASSERT_TRUE(Eventually([&] {
            session.Update();
            client.Update();
            return condition();
        }));
    }

    // Declared before the client, which is built from it, and so destroyed after it.
    GlimmetServer session;
    GlimmetSocketClient client{session};
};

class RoomsTest : public ServerTest
{
protected:
    // Logs a player in and brings them as far as the edge, without a room. The reference returned
    // stays good while others join, because the list never moves its elements.
    RoomPlayer& Connect(const std::string& id)
    {
        // The address has to be in place before the connection is reset and the login is sent.
        NetworkConfig::SetServer(Url());
        RoomPlayer& player = players.emplace_back();
        player.session.ResetConnection();
        // The reply is handed back to the session by the callback; the wait below ends when the
        // session itself counts as logged in.
        player.session.Login(
            id, "secret-of-" + id + "-0123456789abcdef.device-0123456789abcdef",
            [&player](const auto& reply, std::exception_ptr) { player.session.SetLoginResponseData(reply.value()); });
        player.Await([&] { return player.session.CheckIfLoggedIn(); });
        player.client.ConnectToEdge();
        player.Await([&] { return player.client.State() == ESocketClientState::EdgeLoggedIn; });
        return player;
    }

    // Takes a player all the way into a room. Connecting to the room happens in the callback of
    // the match, as there is no room to connect to before it, and the last Settle takes in what
    // the server sent about the room on joining.
    RoomPlayer& Seat(const std::string& id)
    {
        RoomPlayer& player = Connect(id);
        player.client.Quickmatch([&] { player.client.ConnectToRoom(); });
        player.Await([&] { return player.client.State() == ESocketClientState::RoomConnected; });
        player.Settle();
        return player;
    }

    // The players go while the whole fixture still stands, before any of its destructors run.
    void TearDown() override { players.clear(); }

    std::list<RoomPlayer> players;
};

// A socket that sends whatever it is told to, and keeps the frames that come back.
struct RawSocket
{
    explicit RawSocket(const std::string& serverUrl)
        : socket("ws" + serverUrl.substr(4) + "/rooms", {.text = [this](const std::string& frame) { Keep(frame); },
                                                         .binary = [this](const std::string& frame) { Keep(frame); }})
    {
        socket.Open();
    }

    // Text and binary frames go into one queue, in the order they came. The lock pairs with the
    // one in Next, as the callbacks may run on another thread than the test.
    void Keep(const std::string& frame)
    {
        const std::lock_guard lock(mutex);
        frames.push_back(frame);
    }

    // Waits for the oldest unread frame and removes it. If none comes in time the result is an
    // empty string, which fails any check for a piece of text.
    std::string Next()
    {
        std::string frame;
        Eventually([&] {
            const std::lock_guard lock(mutex);
            if (frames.empty())
                return false;
            frame = frames.front();
            frames.pop_front();
            return true;
        });
        return frame;
    }

    // The payload is JSON written out as a string inside the JSON of the frame, as in
    // "payload":"{}". The answer is matched by order alone, so frames that came earlier must have
    // been read before this is called.
    std::string Ask(const char* group, const char* type, const Json& payload = Json::Object())
    {
        socket.SendText(Json(Json::Object{{"group", group}, {"type", type}, {"payload", payload.Dump()}}).Dump());
        return Next();
    }

    std::mutex mutex;
    std::deque<std::string> frames;
    // Declared last, so that the mutex and the queue its callbacks use exist before it and outlive
    // it.
    WebSocket socket;
};

TEST_F(RoomsTest, TwoPlayersMatchChatAndShareAnObject)
{
    // Six lines are sent below, and this burst lets them all through, so what is missing from
    // Bob's cache was pushed out and not held back.
    options.chatLines.burst = 10;
    RoomPlayer& amy = Seat("amy");
    RoomPlayer& bob = Seat("bob");
    // Amy sat down first and has to take in the news of Bob before her room can name his seat.
    amy.Settle();
    EXPECT_EQ(amy.Room().FindSeatIndex("bob"), 1);
    EXPECT_EQ(bob.Room().FindSeatIndex("amy"), 0);

    for (const char* line : {"1", "2", "3", "4", "5"})
        amy.client.SendChatMessage(line);
    // This claims to come from Bob, yet arrives as "amy:forged": the name shown is the sender's
    // own, whatever the message says. As the sixth line it also pushes "amy:1" out of a cache of
    // five.
    amy.client.GetSocketClient().Send("relay", "chat", Json::Object{{"source", "bob"}, {"message", "forged"}});
    amy.Samples().at(0)->SetValue(42);
    amy.Room().SyncObjects().SetWSMessageDispatcher(&amy.client.GetSocketClient());
    amy.Room().SyncObjects().ExecuteTransmissionPhase();
    // Amy's barrier shows that the server has the update, Bob's that he has received it; it
    // reaches his object in the reception phase after both.
    amy.Settle();
    bob.Settle();
    bob.Room().SyncObjects().ExecuteReceptionPhase();
    EXPECT_THAT(bob.Room().TempChatCache(), ElementsAre("amy:2", "amy:3", "amy:4", "amy:5", "amy:forged"));
    EXPECT_EQ(bob.Samples().at(0)->Value(), 42);

    // A dropped connection frees the seat and takes Amy's object along, which leaves Bob with one
    // sample of the two.
    amy.client.GetSocketClient().close();
    bob.Await([&] { return bob.Room().FindSeatIndex("amy") == -1 && bob.Samples().size() == 1; });
}

TEST_F(RoomsTest, APlayerWhoChatsTooMuchIsHeldBack)
{
    RoomPlayer& amy = Seat("amy");
    RoomPlayer& bob = Seat("bob");
    // The cache keeps the latest five lines, so had all seven been relayed it would show 3 to 7.
    // Seeing 1 to 5 means the last two never reached Bob.
    for (const char* line : {"1", "2", "3", "4", "5", "6", "7"})
        amy.client.SendChatMessage(line);
    amy.Settle();
    bob.Settle();
    EXPECT_THAT(bob.Room().TempChatCache(), ElementsAre("amy:1", "amy:2", "amy:3", "amy:4", "amy:5"));
}

TEST_F(RoomsTest, UpdatesFasterThanTheirPaceWaitUnreadUntilTheyAreDue)
{
    // Three updates may come at once, and after them one a minute by the server's clock, which the
    // test moves by hand.
    options.roomUpdates = {.burst = 3, .every = server::Minute};
    RoomPlayer& amy = Seat("amy");
    RoomPlayer& bob = Seat("bob");
    auto& objects = amy.Room().SyncObjects();
    objects.SetWSMessageDispatcher(&amy.client.GetSocketClient());
    const auto send = [&](int value) {
        amy.Samples().at(0)->SetValue(value);
        objects.ExecuteTransmissionPhase();
    };
    // Settles first, so that the value read is the newest the server has passed on and not merely
    // the newest Bob had already taken in.
    const auto seenByBob = [&] {
        bob.Settle();
        bob.Room().SyncObjects().ExecuteReceptionPhase();
        return bob.Samples().at(0)->Value();
    };

    for (int value = 1; value <= 3; ++value)
        send(value);
    amy.Settle();
    EXPECT_EQ(seenByBob(), 3);

    // The fourth waits, and so does all that amy sends after it, though nothing is refused.
    send(4);
    send(5);
    bool acknowledged = false;
    amy.client.GetSocketClient().Send("ping", "ping", Json::Object(), [&] { acknowledged = true; });
    // Await would fail here, as nothing is meant to arrive. The loop keeps the client updating for
    // 300 ms, so that an acknowledgement that came too early would be noticed.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
         std::chrono::steady_clock::now() < until;)
    {
        amy.session.Update();
        amy.client.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(acknowledged);
    EXPECT_EQ(seenByBob(), 3);

    // Two minutes make two more updates due, the 4 and the 5, and with them the ping that waited
    // behind.
    Server().GetClock().Set(Server().GetClock().Now() + 2 * server::Minute);
    amy.Await([&] { return acknowledged; });
    EXPECT_EQ(seenByBob(), 5);
}

TEST_F(RoomsTest, TheSixthPlayerGetsAnotherRoomAndALeaverFreesASeat)
{
    // Five players fill a room, so the next one starts another in seat 0 and finds none of them
    // there.
    for (const char* id : {"p0", "p1", "p2", "p3", "p4"})
        Seat(id);
    RoomPlayer& sixth = Seat("p5");
    EXPECT_EQ(sixth.Room().GetLocalUserSeatIndex(), 0);
    EXPECT_EQ(sixth.Room().FindSeatIndex("p1"), -1);

    players.front().client.LeaveRoom();
    players.front().Settle();
    EXPECT_EQ(players.front().Room().FindSeatIndex("p1"), -1);
    // The newcomer sees p1 in seat 1, which places them in the first room, in the place p0 left,
    // rather than beside p5.
    EXPECT_EQ(Seat("p6").Room().FindSeatIndex("p1"), 1);
}

TEST_F(RoomsTest, StrangersAndMalformedFramesAreRefusedAndChangeNothing)
{
    RoomPlayer& amy = Seat("amy");
    RawSocket raw(Url());
    // These text frames fail at different depths: no JSON, JSON cut short, not an object, a group
    // of the wrong type, and a payload that is not an object.
    const char* malformed[] = {"", "{", "[]", R"({"group":1})", R"({"group":"login","type":"login","payload":"7"})"};
    const char* unreadable[] = {"\xff\xff", "\x08\x63", "\x08\x05"};
    const auto sendAll = [&] {
        raw.socket.SendText(R"({"group":"ping","type":"ping","payload":"{}","id":3})");
        raw.socket.SendText(R"({"group":"relay","type":"connect","payload":"{}"})");
        for (const char* text : malformed)
            raw.socket.SendText(text);
        for (const char* bytes : unreadable)
            raw.socket.SendBinary(bytes);
    };

    // Frames are answered in order, so whatever answered a stranger would come before the login's answer.
    const auto logIn = [&](const std::string& key) {
        return raw.Ask("login", "login",
                       Json::Object{{"sessionId", amy.session.QuarbSessionID()}, {"sessionKey", key}});
    };
    // None of these may be answered before the login. A single answer would be the first frame Ask
    // reads and would stand where "failure" is expected; the second round shows that a failed
    // login changes nothing about that.
    sendAll();
    EXPECT_THAT(logIn("guess"), HasSubstr("failure"));
    sendAll();
    EXPECT_THAT(logIn(amy.session.QuarbSessionKey()), HasSubstr("success"));

    // Logged in but in no room: the connect requests sent as a stranger had no effect later
    // either.
    EXPECT_THAT(raw.Ask("relay", "chat", Json::Object{{"message", "hi"}}), HasSubstr("NotInRoom"));
    for (const char* text : malformed)
    {
        // From a player who is logged in the same frames each get an exception, and the connection
        // lives on for the next one.
        raw.socket.SendText(text);
        EXPECT_THAT(raw.Next(), HasSubstr("exception")) << text;
    }
    for (const char* bytes : unreadable)
    {
        raw.socket.SendBinary(bytes);
        EXPECT_THAT(raw.Next(), HasSubstr("exception"));
    }
    // One byte over the limit ends the connection instead of being answered.
    raw.socket.SendText(std::string(server::Listener::MaxFrameBytes + 1, 'x'));
    EXPECT_TRUE(Eventually([&] { return raw.socket.GetState() == WebSocket::State::Closed; }));

    // Bob claims Amy's object, then sends his own cut short.
    RoomPlayer& bob = Seat("bob");
    // Sample 0 is Amy's and sample 1 is Bob's. "four" has the four bytes of a whole number, so
    // ownership is what must stop it; "cut" has three, so its length must.
    for (const auto& [sample, value] : {std::pair{0, "four"}, {1, "cut"}})
    {
        BinaryWriter block;
        block.WriteInt32(bob.Samples().at(sample)->GetSyncObject().ID());
        block.WriteBytes(AsBytes(value));
        messages::EnvelopePBM update;
        update.set_type(messages::SYNC_OBJ_UPDATE);
        update.set_content(std::string(AsText(block.Buffer())));
        bob.client.GetSocketClient().SendPBMEnvelope(update);
    }
    bob.Settle();
    // Cat joins after both updates were handled and so is given the objects as the server holds
    // them, both still 0.
    RoomPlayer& cat = Seat("cat");
    cat.Room().SyncObjects().ExecuteReceptionPhase();
    EXPECT_EQ(cat.Samples().at(0)->Value(), 0);
    EXPECT_EQ(cat.Samples().at(1)->Value(), 0);
    amy.Settle();
    EXPECT_TRUE(amy.Room().TempChatCache().empty());
}

TEST_F(RoomsTest, AnIndependentDecoderReadsTheServersFrames)
{
    RoomPlayer& amy = Connect("amy");
    // Amy finds a room but does not enter it; the bare socket then logs in with her session and
    // enters in her stead, so that the frames arrive undecoded.
    amy.client.Quickmatch({});
    amy.Await([&] { return amy.client.RoomFound(); });
    RawSocket raw(Url());
    raw.Ask("login", "login",
            Json::Object{{"sessionId", amy.session.QuarbSessionID()}, {"sessionKey", amy.session.QuarbSessionKey()}});
    EXPECT_THAT(raw.Ask("relay", "connect"), HasSubstr("joinedRoom"));

    Files::WriteText(TempFolder() / "frame", raw.Next());
    // protoc reads the frame without the message definitions, so it shows the field numbers and
    // values as they are on the wire. It has to be on the path, or the command does not return 0.
    ASSERT_EQ(
        std::system(fmt::format("cd '{}' && protoc --decode_raw < frame > decoded", TempFolder().string()).c_str()), 0);
    // The content is printed with octal escapes; it opens with a 1 in four bytes, the lowest
    // first.
    EXPECT_THAT(Files::ReadText(TempFolder() / "decoded"),
                HasSubstr("1: 4\n2: 2\n3 {\n  1: \"USER_SYNCOBJ\"\n  2: 1\n  4: \"\\001\\000\\000\\000"));
}

} // namespace
} // namespace glimmets
