// What the server does with clients that hold connections open, send half a request or never read.
#include "support/Eventually.h"
#include "support/ServerTest.h"

#include "engine/io/Files.h"
#include "server/chat/ChatRooms.h"
#include "server/core/Routes.h"
#include "server/http/ConnectionShares.h"
#include "server/rooms/Matchmaker.h"

#include <arpa/inet.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <linux/sockios.h>
#include <malloc.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <span>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{

using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

// A bare TCP client that sends exactly what it is told and reads only when asked.
class RawConnection
{
public:
    RawConnection(uint16_t port, const char* from = "127.0.0.1", int receiveBuffer = 0)
        : descriptor(::socket(AF_INET, SOCK_STREAM, 0))
    {
        if (receiveBuffer > 0)
            ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        // A server that holds on to the connection cannot keep a test waiting for long.
        const timeval readLimit{.tv_sec = 5};
        ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &readLimit, sizeof readLimit);
        sockaddr_in source{.sin_family = AF_INET};
        ::inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::bind(descriptor, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
            ::connect(descriptor, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
            throw std::runtime_error("Cannot connect to the server");
    }
    ~RawConnection()
    {
        DropTls();
        ::close(descriptor);
    }
    RawConnection(const RawConnection&) = delete;

    /// Lets the system hold no more than so many bytes that the server has not taken yet, and a send that the server
    /// does not take wait no longer than a moment.
    void LimitSending(int bytes)
    {
        ::setsockopt(descriptor, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
        const timeval sendLimit{.tv_sec = 5};
        ::setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
    }

    /// Speaks TLS from here on, taking the server's certificate as it comes; answers whether the handshake passed.
    bool StartTls(SSL_CTX* context)
    {
        tls = ::SSL_new(context);
        ::SSL_set_fd(tls, descriptor);
        return ::SSL_connect(tls) == 1;
    }

    /// Lets go of what the client keeps of TLS without a word to the server, which then holds an idle connection.
    void DropTls()
    {
        ::SSL_free(tls);
        tls = nullptr;
    }

    /// Answers false once the server has closed the connection.
    bool Send(std::string_view bytes)
    {
        for (ssize_t sent = 0; !bytes.empty(); bytes.remove_prefix(size_t(sent)))
        {
            sent = tls ? ::SSL_write(tls, bytes.data(), int(bytes.size()))
                       : ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
        }
        return true;
    }

    /// A masked text frame, as a client must send it; one that is not final leaves its message unfinished.
    bool SendFrame(std::string_view text, bool isFinal = true)
    {
        std::string frame(1, isFinal ? '\x81' : '\x01');
        if (text.size() < 126)
            frame += char(0x80 | text.size());
        else
        {
            frame += char(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8)
                frame += char((uint64_t(text.size()) >> shift) & 0xff);
        }
        frame.append(4, '\0'); // a mask of zeros leaves the bytes as they are
        frame += text;
        return Send(frame);
    }

    /// Reads until `text` has come, or the connection ends.
    std::string ReadUntil(std::string_view text)
    {
        std::string read;
        std::array<char, 4096> chunk;
        for (ssize_t count = 0; read.find(text) == std::string::npos && (count = Receive(chunk)) > 0;)
            read.append(chunk.data(), size_t(count));
        return read;
    }

    /// Reads at least so many bytes, unless the connection ends first.
    std::string Read(size_t bytes)
    {
        std::string read;
        std::array<char, 4096> chunk;
        for (ssize_t count = 0; read.size() < bytes && (count = ::recv(descriptor, chunk.data(), chunk.size(), 0)) > 0;)
            read.append(chunk.data(), size_t(count));
        return read;
    }

    /// Reads whatever comes for so long, or until the connection ends.
    std::string ReadFor(int milliseconds)
    {
        std::string read;
        std::array<char, 4096> chunk;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        for (auto now = std::chrono::steady_clock::now(); now < until; now = std::chrono::steady_clock::now())
        {
            pollfd state{.fd = descriptor, .events = POLLIN};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
            if (::poll(&state, 1, int(left.count()) + 1) <= 0)
                continue;
            const ssize_t count = ::recv(descriptor, chunk.data(), chunk.size(), 0);
            if (count <= 0)
                break;
            read.append(chunk.data(), size_t(count));
        }
        return read;
    }

    /// Whether the server has cut off a WebSocket whose peer reads nothing: its goodbye waits behind what is unread,
    /// so this sends an empty pong, which an open socket ignores and a closed one answers with a reset.
    bool IsCutOff(int waitMilliseconds)
    {
        return !Send(std::string_view("\x8a\x80\0\0\0\0", 6)) || IsClosed(waitMilliseconds);
    }

    /// Whether something has come to be read, or the connection has ended, looking without reading anything.
    bool HasCome() const
    {
        pollfd state{.fd = descriptor, .events = POLLIN};
        return ::poll(&state, 1, 0) > 0;
    }

    /// Whether the server has ended the connection, looking without reading anything.
    bool IsClosed(int waitMilliseconds = 0) const
    {
        pollfd state{.fd = descriptor, .events = POLLRDHUP};
        return ::poll(&state, 1, waitMilliseconds) > 0 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

private:
    ssize_t Receive(std::span<char> chunk)
    {
        return tls ? ::SSL_read(tls, chunk.data(), int(chunk.size()))
                   : ::recv(descriptor, chunk.data(), chunk.size(), 0);
    }

    int descriptor;
    SSL* tls = nullptr;
};

constexpr std::string_view StatusRequest =
    "POST /java06/v1/server/status HTTP/1.1\r\nHost: test\r\nContent-Length: 2\r\n\r\n{}";
constexpr std::string_view RoomsUpgrade =
    "GET /rooms HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

/// The head of a POST whose body is to follow, with the session's headers when there is a player.
std::string PostHead(std::string_view endpoint, size_t bodyBytes, const HttpHeaders& session = {})
{
    std::string head = fmt::format("POST /java06/v1/{} HTTP/1.1\r\nHost: test\r\n", endpoint);
    for (const auto& [name, value] : session)
        head += fmt::format("{}: {}\r\n", name, value);
    return head + fmt::format("Content-Length: {}\r\n\r\n", bodyBytes);
}

/// Opens a room WebSocket, and logs in with the session's headers when given them.
void OpenRoomSocket(RawConnection& client, const HttpHeaders* session = nullptr)
{
    client.Send(RoomsUpgrade);
    ASSERT_THAT(client.ReadUntil("\r\n\r\n"), HasSubstr("101"));
    if (!session)
        return;
    const Json login = Json::Object{{"sessionId", session->at(0).second}, {"sessionKey", session->at(1).second}};
    client.SendFrame(Json(Json::Object{{"group", "login"}, {"type", "login"}, {"payload", login.Dump()}}).Dump());
    ASSERT_THAT(client.ReadUntil("success"), HasSubstr("success"));
}

/// Opens /chat for the player, connected and listening in the global room.
void OpenChat(RawConnection& client, const std::string& token)
{
    client.Send(std::string(RoomsUpgrade).replace(RoomsUpgrade.find("/rooms"), 6, "/chat"));
    ASSERT_THAT(client.ReadUntil("\r\n\r\n"), HasSubstr("101"));
    client.SendFrame(Json(Json::Object{{"op", "connect"}, {"token", token}}).Dump());
    client.SendFrame(R"({"op":"join","room":"glimmets.global"})");
    ASSERT_THAT(client.ReadUntil("joined"), HasSubstr("joined"));
}

/// Gives the server a certificate of its own making, which the game's HTTP client then trusts; answers whether it
/// was made.
bool UseOwnCertificate(server::ServerOptions& options, const std::filesystem::path& folder)
{
    options.listen.certificate = folder / "certificate.pem";
    options.listen.privateKey = folder / "key.pem";
    const bool isMade = std::system(fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext "
                                                "subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' >/dev/null 2>&1",
                                                options.listen.certificate.string(), options.listen.privateKey.string())
                                        .c_str()) == 0;
    Http::SetTrustedAuthority(options.listen.certificate);
    return isMade;
}

size_t CountOf(const std::string& text, std::string_view part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// A JSON body of about that many bytes.
std::string Padding(size_t bytes)
{
    return R"({"pad":")" + std::string(bytes - 10, 'p') + R"("})";
}

TEST_F(ServerTest, ARequestHeadThatDoesNotComeInTimeEndsTheConnection)
{
    options.listen.headLimit = std::chrono::milliseconds(200);
    for (const std::string_view begun : {"", "GET /java06/v1/server/status HTTP/1.1\r\nHo"})
    {
        RawConnection client(Server().Port());
        client.Send(begun);
        EXPECT_TRUE(client.IsClosed(5000)) << begun;
    }

    // Idling between requests is not beginning one.
    RawConnection client(Server().Port());
    client.Send(StatusRequest);
    EXPECT_THAT(client.ReadUntil("maintenanceMode"), HasSubstr("200 OK"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    client.Send(StatusRequest);
    EXPECT_THAT(client.ReadUntil("maintenanceMode"), HasSubstr("200 OK"));
}

TEST_F(ServerTest, ARequestThatArrivesMoreSlowlyThanAnyHonestClientSendsEndsTheConnection)
{
    options.listen.headLimit = std::chrono::minutes(1);
    options.listen.strangerTimeLimit = std::chrono::minutes(1);
    options.listen.requestGrace = std::chrono::milliseconds(300);
    options.listen.slowestRequestRate = 1000;
    const Peer player = LogInAs("player");
    const uint16_t port = Server().Port();

    // A byte each 100 ms: of a new connection's head, of a later request's head, and of a player's body.
    RawConnection first(port), later(port), body(port);
    later.Send(StatusRequest);
    ASSERT_THAT(later.ReadUntil("maintenanceMode"), HasSubstr("200 OK"));
    const std::string head = PostHead("mailbox/getMail", 100, player.headers);
    body.Send(head);
    const std::string trickled = head + Padding(100);
    for (size_t at = 0; at < 30; ++at)
    {
        for (RawConnection* connection : {&first, &later})
            connection->Send(trickled.substr(at, 1));
        body.Send(trickled.substr(head.size() + at, 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (const RawConnection* slow : {&first, &later, &body})
        EXPECT_TRUE(slow->IsClosed(1000));

    // One that comes at 4 kB/s, as on the slowest honest link, takes longer than the grace and is served.
    const std::string request = PostHead("mailbox/getMail", 2000, player.headers) + Padding(2000);
    RawConnection honest(port);
    for (size_t at = 0; at < request.size(); at += 100)
    {
        honest.Send(request.substr(at, 100));
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_THAT(honest.ReadUntil("mail"), HasSubstr("200 OK"));
}

TEST_F(ServerTest, ANewcomerNeverMakesRoomForStrangersWhoseRequestsHaveBeenArrivingLonger)
{
    options.listen.strangerConnections = 8;
    options.listen.connectionsPerAddress = 8;
    options.listen.headLimit = std::chrono::minutes(1);
    options.listen.strangerTimeLimit = std::chrono::minutes(1);
    options.listen.slowestRequestRate = 0;
    const uint16_t port = Server().Port();

    // Strangers of four addresses fill all their room with requests that never end: bodies and heads.
    std::vector<std::unique_ptr<RawConnection>> trickling;
    for (int round = 0; round < 2; ++round)
    {
        for (int address = 2; address < 6; ++address)
        {
            trickling.push_back(std::make_unique<RawConnection>(port, fmt::format("127.0.0.{}", address).c_str()));
            trickling.back()->Send(address % 2 == 0 ? PostHead("server/status", 10) + "{" : "GET / HTTP/1.1\r\n");
        }
    }

    // A game that has just started opens its connections at once, before any has sent its request, and holds more
    // than any other address.
    std::vector<std::unique_ptr<RawConnection>> newcomers;
    for (int i = 0; i < 4; ++i)
        newcomers.push_back(std::make_unique<RawConnection>(port, "127.0.0.9"));
    for (size_t i = 0; i < newcomers.size(); ++i)
    {
        newcomers[i]->Send(StatusRequest);
        EXPECT_THAT(newcomers[i]->ReadUntil("maintenanceMode"), HasSubstr("200 OK")) << "newcomer " << i;
    }
    std::vector<bool> closed;
    for (const auto& connection : trickling)
        closed.push_back(connection->IsClosed(100));
    EXPECT_THAT(closed, testing::ElementsAre(true, true, true, true, false, false, false, false));
}

TEST_F(ServerTest, AFloodFromOneAddressLeavesRoomForOthers)
{
    options.listen.strangerConnections = 12;
    options.listen.connectionsPerAddress = 4;
    options.listen.headLimit = std::chrono::minutes(1);
    options.listen.slowestRequestRate = 0;
    options.listen.strangerTimeLimit = std::chrono::minutes(1);
    const uint16_t port = Server().Port();

    // Strangers of other addresses: one idles between its requests, one is a WebSocket that has not logged in yet.
    RawConnection idler(port, "127.0.0.3");
    idler.Send(StatusRequest);
    ASSERT_THAT(idler.ReadUntil("maintenanceMode"), HasSubstr("200 OK"));
    RawConnection socket(port, "127.0.0.4");
    OpenRoomSocket(socket);

    // The flood's requests are all arriving, which would keep them before those that idle.
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int i = 0; i < 30; ++i)
    {
        flood.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
        flood.back()->Send(PostHead("server/status", 10) + "{");
    }
    const auto open = [&] { return std::ranges::count_if(flood, [](const auto& raw) { return !raw->IsClosed(); }); };
    EXPECT_TRUE(Eventually([&] { return open() == 10; }));
    EXPECT_FALSE(idler.IsClosed());
    EXPECT_FALSE(socket.IsClosed());

    // Newcomers from elsewhere are served, and the flood makes room for them.
    const Peer player = LogInAs("player");
    EXPECT_EQ(Post(player, "server/status")["maintenanceMode"], false);
    EXPECT_LT(open(), 10);
    idler.Send(StatusRequest);
    EXPECT_THAT(idler.ReadUntil("maintenanceMode"), HasSubstr("200 OK"));
    EXPECT_FALSE(socket.IsClosed());

    // The address is served again as its connections end.
    flood.clear();
    EXPECT_TRUE(Eventually([&] {
        RawConnection again(port, "127.0.0.2");
        return again.Send(StatusRequest) && again.ReadUntil("maintenanceMode").find("200 OK") != std::string::npos;
    }));
}

TEST_F(ServerTest, AWebSocketPeerThatNeverReadsIsCutOffOnceItsOutboxIsFull)
{
    options.listen.outboxBytes = 256 << 10;
    const Peer player = LogInAs("player");
    RawConnection client(Server().Port(), "127.0.0.1", 4096);
    OpenRoomSocket(client, &player.headers);

    const std::string ping =
        Json(Json::Object{{"group", "ping"}, {"type", "ping"}, {"payload", std::string(200'000, 'p')}}).Dump();
    for (int i = 0; i < 200 && client.SendFrame(ping); ++i)
    {
    }
    EXPECT_TRUE(client.IsClosed(5000));
}

TEST_F(ServerTest, AChatListenerThatFallsBehindMissesTheOldestLinesAndIsNotCutOff)
{
    options.listen.outboxBytes = 64 << 10;
    const Peer amy = LogInAs("amy");
    const std::string token =
        Post(amy, "hello/session", Json::Object{{"authToken", amy.token}})["chatAuthToken"].AsString();
    RawConnection slow(Server().Port(), "127.0.0.2", 4096);
    OpenChat(slow, token);

    // Far more than its outbox holds, said by others while it reads nothing.
    constexpr int Lines = 2000;
    Server().Transact([&](server::Context& context) {
        for (int line = 0; line < Lines; ++line)
            context.State<server::ChatRooms>().Post(server::ChatRooms::GlobalRoom, "Bot",
                                                    fmt::format("line {} {}", line, std::string(1000, 'x')));
    });
    EXPECT_FALSE(slow.IsClosed(500));
    const std::string last = fmt::format("line {} ", Lines - 1);
    const std::string heard = slow.ReadUntil(last);
    EXPECT_NE(heard.find(last), std::string::npos) << "the newest line did not come";
    EXPECT_LT(CountOf(heard, "\"event\":\"message\""), size_t(Lines) / 2);
    EXPECT_FALSE(slow.IsClosed());
}

TEST_F(ServerTest, ChatJoinsFasterThanTheirPaceWaitUnreadUntilTheyAreDue)
{
    options.chatJoins = {.burst = 3, .every = server::Minute};
    const uint16_t port = Server().Port();
    const auto tokenOf = [&](const Peer& peer) {
        return Post(peer, "hello/session", Json::Object{{"authToken", peer.token}})["chatAuthToken"].AsString();
    };
    const Peer amy = LogInAs("amy");
    RawConnection chat(port);
    OpenChat(chat, tokenOf(amy));

    // With one of three taken, two more are answered at once; the next two wait, and what comes after them.
    for (int join = 0; join < 4; ++join)
        chat.SendFrame(R"({"op":"join","room":"glimmets.global"})");
    chat.SendFrame(R"({"op":"say","body":"after the joins"})");
    const std::string early = chat.ReadFor(300);
    EXPECT_EQ(CountOf(early, "joined"), 2u);
    EXPECT_THAT(early, testing::Not(HasSubstr("after the joins")));

    // Another player's joins have a pace of their own.
    RawConnection other(port, "127.0.0.2");
    OpenChat(other, tokenOf(LogInAs("bob")));

    Server().GetClock().Set(Server().GetClock().Now() + 2 * server::Minute);
    const std::string late = chat.ReadUntil("after the joins");
    EXPECT_EQ(CountOf(late, "joined"), 2u);
    EXPECT_THAT(late, HasSubstr("after the joins"));
    EXPECT_FALSE(chat.IsClosed());
}

TEST_F(ServerTest, ASeatThatFallsBehindMissesTheOldestUpdatesAndIsNotCutOff)
{
    options.listen.outboxBytes = 16 << 10;
    const uint16_t port = Server().Port();
    // Answers what the seat has been sent up to its own sample object's creation.
    const auto seat = [&](const Peer& peer, RawConnection& client) {
        Post(peer, "matchmaker/quickmatch", Json::Object{{"arenaType", "arena"}});
        OpenRoomSocket(client, &peer.headers);
        client.SendFrame(server::RoomFrame("relay", "connect", Json::Object()));
        return client.ReadUntil("SAMPLE_SYNCOBJ");
    };
    const Peer amy = LogInAs("amy"), bob = LogInAs("bob");
    RawConnection sender(port, "127.0.0.2");
    const std::string introduced = seat(amy, sender);
    RawConnection slow(port, "127.0.0.3", 4096);
    seat(bob, slow);

    // The creation's next field is the object's id.
    const size_t idAt = introduced.find("SAMPLE_SYNCOBJ") + std::strlen("SAMPLE_SYNCOBJ");
    ASSERT_LT(idAt + 1, introduced.size());
    ASSERT_EQ(introduced[idAt], '\x10');
    const auto sample = int32_t(introduced[idAt + 1]);
    // Far more than its outbox holds, while it reads nothing; each update's time tells which it is.
    constexpr int Updates = 100'000;
    const auto timeOf = [](int update) {
        const int64_t time = 0x5151'0000'0000 + update;
        return std::string(reinterpret_cast<const char*>(&time), sizeof time);
    };
    Server().Transact([&](server::Context& context) {
        const auto room = context.State<server::Matchmaker>().RoomOf(amy.account);
        for (int update = 0; update < Updates; ++update)
        {
            const int32_t value = update;
            const std::string block = std::string(reinterpret_cast<const char*>(&sample), sizeof sample) +
                                      std::string(reinterpret_cast<const char*>(&value), sizeof value) + timeOf(update);
            room->Update(0, block);
        }
    });
    EXPECT_FALSE(slow.IsClosed(500));
    const std::string heard = slow.ReadUntil(timeOf(Updates - 1));
    EXPECT_NE(heard.find(timeOf(Updates - 1)), std::string::npos) << "the newest update did not come";
    EXPECT_LT(CountOf(heard, std::string_view("\x08\x05\x10\x02\x1a\x18", 6)), size_t(Updates) / 2);
    EXPECT_FALSE(slow.IsClosed());
}

// A socket closed to make room for another has no goodbye to wait for: it is done with at once, so what it held goes,
// and so does its seat, which the others see.
TEST_F(ServerTest, ASeatedSocketThatGivesWayLeavesItsRoomAtOnce)
{
    options.listen.playerConnectionsPerAccount = 1;
    const uint16_t port = Server().Port();
    const auto seat = [&](const Peer& peer, RawConnection& client) {
        Post(peer, "matchmaker/quickmatch", Json::Object{{"arenaType", "arena"}});
        OpenRoomSocket(client, &peer.headers);
        client.SendFrame(server::RoomFrame("relay", "connect", Json::Object()));
        client.ReadUntil("SAMPLE_SYNCOBJ");
    };
    const Peer amy = LogInAs("amy"), bob = LogInAs("bob");
    RawConnection seated(port, "127.0.0.2");
    seat(amy, seated);
    RawConnection other(port, "127.0.0.3");
    seat(bob, other);
    other.ReadFor(100);

    // Amy logs in on another socket, and the seated one, which only idles, makes room for it: well before the 2 s
    // that a goodbye may take.
    RawConnection newer(port, "127.0.0.2");
    const auto began = std::chrono::steady_clock::now();
    OpenRoomSocket(newer, &amy.headers);
    EXPECT_TRUE(seated.IsClosed(1000));
    EXPECT_THAT(other.ReadUntil("userLeft"), HasSubstr("userLeft"));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
    EXPECT_FALSE(newer.IsClosed());
}

TEST_F(ServerTest, AFloodFromOneAddressLeavesTheChatRoomToOthersWhileACrowdBehindOneIsHeard)
{
    options.chatRoom = {.lines = {.burst = 12, .every = server::Second}, .burstPerAddress = 1};
    const uint16_t port = Server().Port();
    const auto openAs = [&](const std::string& name, const char* address) {
        const Peer peer = LogInAs(name);
        auto client = std::make_unique<RawConnection>(port, address);
        OpenChat(*client,
                 Post(peer, "hello/session", Json::Object{{"authToken", peer.token}})["chatAuthToken"].AsString());
        return client;
    };
    const auto say = [](RawConnection& client, const std::string& body) {
        client.SendFrame(Json(Json::Object{{"op", "say"}, {"body", body}}).Dump());
    };
    auto listener = openAs("listener", "127.0.0.4");
    std::vector<std::unique_ptr<RawConnection>> crowd;
    for (int i = 0; i < 6; ++i)
        crowd.push_back(openAs(fmt::format("crowd{}", i), "127.0.0.2"));
    auto honest = openAs("honest", "127.0.0.3");

    // While the room is quiet everyone behind the address is heard; once it is busy the address has had its share,
    // while an address that has said nothing still has its own.
    for (const auto& client : crowd)
        say(*client, "one of us");
    for (const auto& client : crowd)
        for (int i = 0; i < 2; ++i)
            say(*client, "flood");
    for (const auto& client : crowd)
        EXPECT_THAT(client->ReadUntil("busy"), HasSubstr("The chat is busy. Wait a moment, then try again."));
    say(*honest, "honest");
    const std::string heard = listener->ReadUntil("honest");
    EXPECT_THAT(heard, HasSubstr("honest"));
    EXPECT_EQ(CountOf(heard, "one of us"), 6u);
    EXPECT_LE(CountOf(heard, "flood"), 2u);
}

TEST_F(ServerTest, AConnectionOnWhichNoPlayerHasLoggedInMayIdleOnlyBriefly)
{
    options.listen.strangerTimeLimit = std::chrono::milliseconds(300);
    const Peer player = LogInAs("player");
    const std::string playerRequest = PostHead("mailbox/getMail", 2, player.headers) + "{}";

    // A stranger's connection goes once it has idled a while: after a request, in the middle of a body, or as a
    // WebSocket that never logs in.
    RawConnection afterRequest(Server().Port());
    afterRequest.Send(StatusRequest);
    EXPECT_THAT(afterRequest.ReadUntil("maintenanceMode"), HasSubstr("200 OK"));
    RawConnection inBody(Server().Port());
    inBody.Send(PostHead("server/status", 10) + "{");
    RawConnection socket(Server().Port());
    OpenRoomSocket(socket);
    for (const RawConnection* stranger : {&afterRequest, &inBody, &socket})
        EXPECT_TRUE(stranger->IsClosed(5000));

    // A player's may idle for longer.
    RawConnection client(Server().Port());
    client.Send(playerRequest);
    EXPECT_THAT(client.ReadUntil("mail"), HasSubstr("200 OK"));
    RawConnection playerSocket(Server().Port());
    OpenRoomSocket(playerSocket, &player.headers);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_FALSE(playerSocket.IsClosed());
    client.Send(playerRequest);
    EXPECT_THAT(client.ReadUntil("mail"), HasSubstr("200 OK"));
}

TEST_F(ServerTest, AStrangerHoldsNoMoreMemoryThanItsAddressMay)
{
    // Bodies of any size to any route, so that they fill the shares.
    options.bodyBytes = server::Listener::MaxBodyBytes;
    options.listen.strangerBytesPerAddress = 1 << 20;
    const Peer player = LogInAs("player");

    // A body too large for the share is refused before it comes.
    RawConnection tooLarge(Server().Port(), "127.0.0.2");
    tooLarge.Send(PostHead("server/status", 2'000'000));
    EXPECT_THAT(tooLarge.ReadUntil("}"), HasSubstr("503"));

    // The bodies that have begun to come count against it, but only those from the same address.
    const std::string body = Padding(600'000);
    RawConnection first(Server().Port(), "127.0.0.3");
    first.Send(PostHead("server/status", body.size()) + body.substr(0, 500'000));
    RawConnection second(Server().Port(), "127.0.0.3");
    second.Send(PostHead("server/status", body.size()));
    EXPECT_THAT(second.ReadUntil("}"), HasSubstr("503"));
    RawConnection elsewhere(Server().Port(), "127.0.0.4");
    elsewhere.Send(PostHead("server/status", body.size()) + body.substr(0, 500'000));
    EXPECT_FALSE(elsewhere.IsClosed(200));
    first.Send(body.substr(500'000));
    EXPECT_THAT(first.ReadUntil("maintenanceMode"), HasSubstr("200 OK"));

    // A player's connection from that address is not held to it.
    RawConnection client(Server().Port(), "127.0.0.3");
    client.Send(PostHead("mailbox/getMail", 2, player.headers) + "{}");
    EXPECT_THAT(client.ReadUntil("mail"), HasSubstr("200 OK"));
    const std::string large = Padding(2'000'000);
    client.Send(PostHead("mailbox/getMail", large.size(), player.headers) + large);
    EXPECT_THAT(client.ReadUntil("mail"), HasSubstr("200 OK"));
}

TEST_F(ServerTest, TheOldestStrangersMakeRoomWhenAllTogetherHoldTooMuch)
{
    // Bodies of any size to any route, so that they fill the shares.
    options.bodyBytes = server::Listener::MaxBodyBytes;
    options.listen.strangerBytesPerAddress = 1 << 20;
    options.listen.strangerBytes = 2 << 20;
    const Peer player = LogInAs("player");
    RawConnection client(Server().Port(), "127.0.0.2");
    client.Send(PostHead("mailbox/getMail", 2, player.headers) + "{}");
    ASSERT_THAT(client.ReadUntil("mail"), HasSubstr("200 OK"));

    const std::string body = Padding(800'000);
    std::vector<std::unique_ptr<RawConnection>> strangers;
    for (const char* address : {"127.0.0.3", "127.0.0.4", "127.0.0.5"})
    {
        strangers.push_back(std::make_unique<RawConnection>(Server().Port(), address));
        strangers.back()->Send(PostHead("server/status", body.size()) + body.substr(0, 700'000));
    }
    EXPECT_TRUE(strangers[0]->IsClosed(5000));
    EXPECT_FALSE(strangers[1]->IsClosed(200));
    EXPECT_FALSE(strangers[2]->IsClosed());

    // The player, whose connection is older than all of theirs, stays.
    EXPECT_FALSE(client.IsClosed());
    client.Send(PostHead("mailbox/getMail", 2, player.headers) + "{}");
    EXPECT_THAT(client.ReadUntil("mail"), HasSubstr("200 OK"));
}

TEST_F(ServerTest, AStrangersUnfinishedWebSocketMessageCountsAgainstItsShare)
{
    options.listen.strangerBytesPerAddress = 100'000;
    const Peer player = LogInAs("player");
    const std::string fragment(150'000, 'f');

    RawConnection stranger(Server().Port(), "127.0.0.2");
    OpenRoomSocket(stranger);
    stranger.SendFrame(fragment, false);
    EXPECT_TRUE(stranger.IsClosed(5000));

    RawConnection logged(Server().Port(), "127.0.0.2");
    OpenRoomSocket(logged, &player.headers);
    logged.SendFrame(fragment, false);
    EXPECT_FALSE(logged.IsClosed(500));
}

TEST_F(ServerTest, AFloodOfStrangersFromManyAddressesLeavesRoomForPlayers)
{
    options.listen.strangerConnections = 16;
    options.listen.connectionsPerAddress = 8;
    options.listen.headLimit = std::chrono::minutes(1);
    options.listen.slowestRequestRate = 0;
    const Peer player = LogInAs("player");
    RawConnection playerSocket(Server().Port());
    OpenRoomSocket(playerSocket, &player.headers);

    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int address = 2; address < 7; ++address)
    {
        for (int i = 0; i < 8; ++i)
        {
            flood.push_back(
                std::make_unique<RawConnection>(Server().Port(), fmt::format("127.0.0.{}", address).c_str()));
            flood.back()->Send("GET / HTTP/1.1\r\n");
        }
        EXPECT_EQ(Post(player, "mailbox/getMail")["mail"].IsArray(), true);
    }
    const auto open = [&] { return std::ranges::count_if(flood, [](const auto& raw) { return !raw->IsClosed(); }); };
    EXPECT_TRUE(Eventually([&] { return open() <= 16; }));
    EXPECT_GE(open(), 12);
    EXPECT_FALSE(playerSocket.IsClosed());
    EXPECT_EQ(Post(player, "mailbox/getMail")["mail"].IsArray(), true);
}

/// The bytes that wait in the system's send queues of the server's ends of the connections from `address`.
size_t UnsentToAddress(uint16_t port, const char* address)
{
    in_addr from{};
    ::inet_pton(AF_INET, address, &from);
    size_t unsent = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    {
        const int descriptor = std::atoi(entry.path().filename().c_str());
        struct stat info{};
        sockaddr_in local{}, remote{};
        socklen_t localSize = sizeof local, remoteSize = sizeof remote;
        int queued = 0;
        if (::fstat(descriptor, &info) == 0 && S_ISSOCK(info.st_mode) &&
            ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 &&
            ::getpeername(descriptor, reinterpret_cast<sockaddr*>(&remote), &remoteSize) == 0 &&
            local.sin_family == AF_INET && ntohs(local.sin_port) == port && remote.sin_addr.s_addr == from.s_addr &&
            ::ioctl(descriptor, SIOCOUTQ, &queued) == 0)
            unsent += size_t(queued);
    }
    return unsent;
}

/// What the heap holds. Blocks the size of a bundle are kept apart, where the count sees them whichever thread took
/// them.
size_t HeapInUse()
{
    ::mallopt(M_MMAP_THRESHOLD, 256 << 10);
    const struct mallinfo2 heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST_F(ServerTest, StrangersThatNeverReadADownloadHoldLittleOfItAndShareTheRest)
{
    constexpr size_t bundleBytes = 2 << 20;
    constexpr int strangers = 32;
    options.content = TempFolder() / "content";
    const std::filesystem::path release = options.content / "release/android";
    Files::WriteText(
        release / "FileManifest.json",
        R"({"releaseVersion": "1", "infoTable": {"big": {"fullDownloadInfo": {"fileName": "big.bundle"}}}})");
    std::string bundle(bundleBytes, 'b');
    for (size_t i = 0; i < bundle.size(); i += 4096)
        bundle[i] = char('a' + i / 4096 % 26);
    bundle.replace(bundle.size() - 5, 5, "<end>");
    Files::WriteText(release / "big.bundle", bundle);
    const std::string request = "GET /assets/android/big.bundle HTTP/1.1\r\nHost: test\r\n\r\n";
    const uint16_t port = Server().Port();

    // Each asks for the bundle, sees its reply begin and reads no more.
    const size_t heapBefore = HeapInUse();
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int i = 0; i < strangers; ++i)
    {
        flood.push_back(std::make_unique<RawConnection>(port, "127.0.0.2", 4096));
        flood.back()->Send(request);
        ASSERT_THAT(flood.back()->ReadUntil("\r\n\r\n"), HasSubstr("200 OK"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const size_t unsent = UnsentToAddress(port, "127.0.0.2");
    const size_t heapAfter = HeapInUse();
    const size_t heap = heapAfter - std::min(heapBefore, heapAfter);
    EXPECT_LT(unsent, strangers * (bundleBytes / 4)) << "held by the system for them";
    EXPECT_LT(heap, 3 * bundleBytes) << "held by the server for them";

    // One that reads gets all of it, while the others still wait.
    RawConnection reader(port, "127.0.0.3");
    reader.Send(request);
    const std::string reply = reader.ReadUntil("<end>");
    EXPECT_EQ(reply.substr(reply.find("\r\n\r\n") + 4), bundle);
}

struct IdleConnectionsCase
{
    const char* name;
    bool isTls;
    /// The fewest of the 84 connections that fit: a TLS stream holds several times what a plain one does.
    long leastOpen;
};

class IdleConnectionsTest : public ServerTest, public testing::WithParamInterface<IdleConnectionsCase>
{
};

// Players who only hold their connections open, sockets and HTTP alike, hold what they are counted for: once all
// players' total is full, those who hold the most give way, so the server holds no more for them than the total,
// over TLS too.
TEST_P(IdleConnectionsTest, WhatPlayersIdleConnectionsHoldCountsAgainstAllPlayersTotal)
{
    constexpr size_t total = 1 << 20;
    options.listen.playerBytes = total;
    std::unique_ptr<SSL_CTX, decltype(&::SSL_CTX_free)> tls(::SSL_CTX_new(::TLS_client_method()), &::SSL_CTX_free);
    if (GetParam().isTls)
        ASSERT_TRUE(UseOwnCertificate(options, TempFolder()));
    const uint16_t port = Server().Port();
    std::vector<Peer> idlers;
    for (int i = 0; i < 6; ++i)
        idlers.push_back(LogInAs(fmt::format("idler{}", i)));
    Http::SetTrustedAuthority({});
    const auto open = [&](const std::string& address) {
        auto connection = std::make_unique<RawConnection>(port, address.c_str());
        if (GetParam().isTls)
            EXPECT_TRUE(connection->StartTls(tls.get()));
        return connection;
    };
    // What the client's own TLS library sets up on first use is not the server's. Nor is what the server holds for the
    // connection that sets it up, so the count begins once the server has closed it, and so let go of it.
    {
        const auto first = open("127.0.0.1");
        first->Send(std::string(StatusRequest).insert(StatusRequest.find("\r\n") + 2, "Connection: close\r\n"));
        ASSERT_TRUE(first->IsClosed(5000));
    }

    // Each opens /rooms and logs in, or asks once over HTTP, and then does nothing; any may be refused or closed.
    const size_t heapBefore = HeapInUse();
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int round = 0; round < 7; ++round)
    {
        for (size_t i = 0; i < idlers.size(); ++i)
        {
            const std::string address = fmt::format("127.0.0.{}", 2 + i);
            const HttpHeaders& session = idlers[i].headers;
            idle.push_back(open(address));
            idle.back()->Send(RoomsUpgrade);
            idle.back()->ReadUntil("\r\n\r\n");
            const Json login = Json::Object{{"sessionId", session.at(0).second}, {"sessionKey", session.at(1).second}};
            idle.back()->SendFrame(
                Json(Json::Object{{"group", "login"}, {"type", "login"}, {"payload", login.Dump()}}).Dump());
            idle.back()->ReadUntil("}");
            idle.back()->DropTls();
            idle.push_back(open(address));
            idle.back()->Send(PostHead("mailbox/getMail", 2, session) + "{}");
            idle.back()->ReadUntil("}");
            idle.back()->DropTls();
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const size_t heapAfter = HeapInUse();
    const size_t heap = heapAfter - std::min(heapBefore, heapAfter);
    const auto held = std::ranges::count_if(idle, [](const auto& connection) { return !connection->IsClosed(); });
    EXPECT_LT(heap, total + total / 8) << held << " of " << idle.size() << " connections open";
    EXPECT_GE(held, GetParam().leastOpen);
}

INSTANTIATE_TEST_SUITE_P(, IdleConnectionsTest,
                         testing::Values(IdleConnectionsCase{"Plain", false, 21}, IdleConnectionsCase{"Tls", true, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerTest, TheServerRaisesItsDescriptorLimitToWhatTheSystemAllows)
{
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    if (before.rlim_max <= 256)
        GTEST_SKIP() << "The system allows too few descriptors to lower them";
    rlimit lowered = before;
    lowered.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);

    Server();
    rlimit after{};
    ::getrlimit(RLIMIT_NOFILE, &after);
    ::setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(after.rlim_cur, before.rlim_max == RLIM_INFINITY ? rlim_t{1} << 20 : before.rlim_max);
}

/// Opens a connection from that address on which the player has had a request served, so that it counts as theirs.
std::unique_ptr<RawConnection> PlayersConnection(uint16_t port, const char* address, const HttpHeaders& session)
{
    auto connection = std::make_unique<RawConnection>(port, address);
    connection->Send(PostHead("mailbox/getMail", 2, session) + "{}");
    EXPECT_THAT(connection->ReadUntil("mail"), HasSubstr("200 OK")) << address;
    return connection;
}

/// Opens `perPlayer` such connections for each of the players, from the address that `addressOf` gives its place.
template <class Player>
std::vector<std::unique_ptr<RawConnection>> PlayersConnections(uint16_t port, const std::vector<Player>& players,
                                                               int perPlayer,
                                                               const std::function<std::string(size_t)>& addressOf)
{
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (size_t player = 0; player < players.size(); ++player)
        for (int i = 0; i < perPlayer; ++i)
            connections.push_back(PlayersConnection(port, addressOf(player).c_str(), players[player].headers));
    return connections;
}

TEST_F(ServerTest, APlayersUnfinishedBodiesAndMessagesCountAgainstItsAccountAndItsAddress)
{
    // Bodies of any size to any route, so that they fill the shares.
    options.bodyBytes = server::Listener::MaxBodyBytes;
    options.listen.playerBytesPerAccount = 1 << 20;
    options.listen.playerBytesPerAddress = 1'200'000;
    const Peer alice = LogInAs("alice"), bob = LogInAs("bob"), carol = LogInAs("carol");
    const uint16_t port = Server().Port();
    const std::string body = Padding(900'000);
    const std::string begun = body.substr(0, 800'000);

    // The account's share holds across addresses; another account has its own.
    const auto first = PlayersConnection(port, "127.0.0.2", alice.headers);
    first->Send(PostHead("mailbox/getMail", body.size(), alice.headers) + begun);
    const auto second = PlayersConnection(port, "127.0.0.3", alice.headers);
    second->Send(PostHead("mailbox/getMail", body.size(), alice.headers));
    EXPECT_THAT(second->ReadUntil("}"), HasSubstr("503"));
    const auto other = PlayersConnection(port, "127.0.0.3", bob.headers);
    other->Send(PostHead("mailbox/getMail", body.size(), bob.headers) + begun);
    EXPECT_FALSE(other->IsClosed(200));

    // The address's share holds across accounts: bob's body and carol's do not both fit.
    const auto third = PlayersConnection(port, "127.0.0.3", carol.headers);
    third->Send(PostHead("mailbox/getMail", body.size(), carol.headers));
    EXPECT_THAT(third->ReadUntil("}"), HasSubstr("503"));

    // An unfinished WebSocket message counts against the same share.
    RawConnection socket(port, "127.0.0.4");
    OpenRoomSocket(socket, &alice.headers);
    socket.SendFrame(std::string(150'000, 'f'), false);
    EXPECT_TRUE(socket.IsClosed(5000));

    // A small request of the account still fits beside what it holds, and what has come is served.
    const auto small = PlayersConnection(port, "127.0.0.4", alice.headers);
    first->Send(body.substr(begun.size()));
    EXPECT_THAT(first->ReadUntil("mail"), HasSubstr("200 OK"));
    other->Send(body.substr(begun.size()));
    EXPECT_THAT(other->ReadUntil("mail"), HasSubstr("200 OK"));
}

// A change whose reply is far larger than its request: it gives the caller a coin, and says much about it.
Json GiveACoinAtLength(server::Call& call)
{
    call.account.Add("COIN", 1);
    return Json::Object{{"said", std::string(400'000, 's')}};
}
const server::Endpoint giveACoinAtLength{"test/giveACoinAtLength", GiveACoinAtLength};

TEST_F(ServerTest, APlayersRepliesThatWaitToBeReadCountAgainstItsAccountAndItsAddress)
{
    options.listen.playerBytesPerAccount = 1 << 20;
    options.listen.playerBytesPerAddress = 1'100'000;
    const Peer alice = LogInAs("alice"), bob = LogInAs("bob"), carol = LogInAs("carol");
    const uint16_t port = Server().Port();
    // Each connection sees its reply begin, and reads no more of it.
    std::vector<std::unique_ptr<RawConnection>> unread;
    const auto ask = [&](const char* address, const Peer& peer) {
        unread.push_back(std::make_unique<RawConnection>(port, address, 4096));
        unread.back()->Send(PostHead("test/giveACoinAtLength", 2, peer.headers) + "{}");
        const std::string head = unread.back()->ReadUntil("\r\n\r\n");
        return head.substr(0, head.find("\r\n"));
    };

    // The account's share holds across addresses, and a reply that does not fit changes nothing.
    EXPECT_THAT(ask("127.0.0.2", alice), HasSubstr("200"));
    EXPECT_THAT(ask("127.0.0.3", alice), HasSubstr("200"));
    EXPECT_THAT(ask("127.0.0.4", alice), HasSubstr("503"));
    EXPECT_EQ(AmountOnServer(alice.account, "COIN"), 2);

    // The address's share holds across accounts.
    EXPECT_THAT(ask("127.0.0.2", bob), HasSubstr("200"));
    EXPECT_THAT(ask("127.0.0.2", carol), HasSubstr("503"));
    EXPECT_THAT(ask("127.0.0.5", carol), HasSubstr("200"));

    // A reply that has been read gives its room back.
    EXPECT_THAT(unread.front()->ReadUntil(std::string(1000, 's') + "\"}"), HasSubstr("\"}"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_THAT(ask("127.0.0.4", alice), HasSubstr("200"));
    EXPECT_EQ(AmountOnServer(alice.account, "COIN"), 3);
}

TEST_F(ServerTest, APlayersShareTakesTheLargestBodyThatTheServerReads)
{
    // Bodies of any size to any route, so that they fill the shares.
    options.bodyBytes = server::Listener::MaxBodyBytes;
    const Peer player = LogInAs("player");
    const std::string largest = Padding(server::Listener::MaxBodyBytes - 1000);
    const auto client = PlayersConnection(Server().Port(), "127.0.0.2", player.headers);
    client->Send(PostHead("mailbox/getMail", largest.size(), player.headers) + largest);
    EXPECT_THAT(client->ReadUntil("mail"), HasSubstr("200 OK"));
}

// A body that does not fit in its player's share is refused before the server sets aside what its head declares, even
// when its first bytes come with the head: the refused connection lingers while its answer leaves and what follows is
// read away, and what it set aside would be held all that while without counting against anyone's share.
TEST_F(ServerTest, ABodyRefusedForWantOfRoomSetsNothingAsideForIt)
{
    constexpr size_t declared = 2 << 20;
    constexpr int refused = 8;
    options.bodyBytes = server::Listener::MaxBodyBytes;
    options.listen.playerBytesPerAccount = 1 << 20;
    const Peer player = LogInAs("refused");
    const uint16_t port = Server().Port();
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (int i = 0; i < refused; ++i)
        connections.push_back(PlayersConnection(port, "127.0.0.2", player.headers));
    const size_t heapBefore = HeapInUse();
    for (const auto& connection : connections)
        connection->Send(PostHead("mailbox/getMail", declared, player.headers) + Padding(4000));
    for (const auto& connection : connections)
        EXPECT_THAT(connection->ReadUntil("}"), HasSubstr("503"));
    const size_t heapAfter = HeapInUse();
    EXPECT_LT(heapAfter - std::min(heapBefore, heapAfter), refused * declared / 4);
}

// A player that pauses in the middle of its body is waited for in a buffer no larger than the one its head was read
// in, as a crowd that holds many unfinished bodies would otherwise have the server keep a body's larger read buffer
// for each of them; the body is served once the rest of it comes.
TEST_F(ServerTest, APlayerWhoPausesInABodyIsWaitedForInASmallBuffer)
{
    constexpr size_t bodyBytes = 8000;
    constexpr size_t headBuffer = 16 << 10;
    const uint16_t port = Server().Port();
    std::vector<Peer> players;
    for (int i = 0; i < 4; ++i)
        players.push_back(LogInAs(fmt::format("pauser{}", i)));
    const std::vector<std::unique_ptr<RawConnection>> paused =
        PlayersConnections(port, players, 10, [](size_t player) { return fmt::format("127.0.0.{}", 2 + player); });
    const std::string body = Padding(bodyBytes);
    const size_t heapBefore = HeapInUse();
    for (size_t i = 0; i < paused.size(); ++i)
        paused[i]->Send(PostHead("mailbox/getMail", body.size(), players[i / 10].headers) +
                        body.substr(0, body.size() - 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const size_t heapAfter = HeapInUse();
    const size_t perConnection = (heapAfter - std::min(heapBefore, heapAfter)) / paused.size();
    EXPECT_LT(perConnection, bodyBytes + 2 * headBuffer);
    for (const auto& connection : paused)
    {
        connection->Send(body.substr(body.size() - 1));
        EXPECT_THAT(connection->ReadUntil("mail"), HasSubstr("200 OK"));
    }
}

// Each route takes the bodies that the game sends it, the largest that it may send among them, and refuses a larger
// one as soon as its head, or a chunk's, says how large it is, so that none of it is read, held or parsed.
TEST_F(ServerTest, EachRouteRefusesABodyPastItsOwnBoundBeforeReadingIt)
{
    const Peer player = LogInAs("player");
    const auto head = [&](std::string_view path, std::string_view length) {
        std::string text = fmt::format("POST {} HTTP/1.1\r\nHost: test\r\n{}\r\n", path, length);
        for (const auto& [name, value] : player.headers)
            text += fmt::format("{}: {}\r\n", name, value);
        return text + "\r\n";
    };
    const struct
    {
        const char* path;
        size_t most;
    } routes[] = {
        {"/java06/v1/mailbox/getMail", 16 << 10},
        {"/java06/v1/pachinko/submitScores", 16 << 10},
        {"/java06/v1//guilds/changeDescription", 16 << 10},
        {"/java06/v1/server/status", 16 << 10},
        {"/v1/nonsession", 16 << 10},
        {"/java06/v1/playerfeedback/upload", 6 * 8000 + 1024},
        {"/java06/v1/gear/retrieveGearMetaData", 128 << 10},
        {"/v1/session", server::Listener::MaxBodyBytes},
    };
    for (const auto& route : routes)
    {
        RawConnection tooLarge(Server().Port());
        tooLarge.Send(head(route.path, fmt::format("Content-Length: {}", route.most + 1)));
        EXPECT_THAT(tooLarge.ReadUntil("}"), AllOf(HasSubstr("413"), HasSubstr("TooLarge"))) << route.path;

        RawConnection chunked(Server().Port());
        chunked.Send(head(route.path, "Transfer-Encoding: chunked") + fmt::format("{:x}\r\n", route.most + 1));
        EXPECT_THAT(chunked.ReadUntil("}"), HasSubstr("413")) << route.path;

        RawConnection largest(Server().Port());
        largest.Send(head(route.path, fmt::format("Content-Length: {}", route.most)) + Padding(route.most));
        EXPECT_THAT(largest.ReadUntil("\r\n\r\n"), Not(AnyOf(HasSubstr("413"), HasSubstr("503")))) << route.path;
    }

    // The longest feedback that the game may send, every byte of it in escapes, fits.
    EXPECT_EQ(Post(player, "playerfeedback/upload", Json::Object{{"message", std::string(8000, '\x01')}})["success"],
              true);
}

// A client that goes on sending once its body has been refused unread, past its declared length or in chunks without
// end, still sees the answer, also when it reads only once its sending fails; but the server reads only a little more
// of it before it closes the connection.
TEST_F(ServerTest, AfterARefusedBodyOnlyALittleMoreIsReadBeforeTheConnectionEnds)
{
    const std::string_view heads[] = {
        "POST /java06/v1/server/status HTTP/1.1\r\nHost: test\r\nContent-Length: 10000000000\r\n\r\n",
        "POST /java06/v1/server/status HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n100000\r\n",
    };
    const std::string junk(16 << 10, 'j');
    for (const bool readsFirst : {true, false})
        for (const std::string_view head : heads)
        {
            RawConnection client(Server().Port(), "127.0.0.2");
            client.LimitSending(64 << 10);
            client.Send(head);
            if (readsFirst)
            {
                EXPECT_THAT(client.ReadUntil("}"), AllOf(HasSubstr("413"), HasSubstr("TooLarge"))) << head;
                // The answer is followed by the connection's end, which tells a client that is still sending to stop.
                EXPECT_TRUE(client.IsClosed(500)) << head;
            }
            // What the systems on the way hold, the server's and the client's, comes in too.
            const auto began = std::chrono::steady_clock::now();
            size_t sent = 0;
            while (sent < (64 << 20) && client.Send(junk))
                sent += junk.size();
            EXPECT_LT(sent, 1 << 20) << head;
            if (readsFirst)
                continue;
            // Not at once: a client whose turn to run comes late must not find its answer gone with a reset.
            EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::seconds(1)) << head;
            EXPECT_THAT(client.ReadUntil("}"), AllOf(HasSubstr("413"), HasSubstr("TooLarge"))) << head;
        }
}

// A body in one-byte chunks is refused once what has come of it, its chunks' extensions and line ends too, passes a
// little beyond its route's bound (16 kB here), and so is one whose first chunk's extension never ends: else a stranger
// could have the server read a gigabyte of extensions, or hold one in a single line, before the chunks' sizes reach
// the bound.
TEST_F(ServerTest, ABodyInChunksIsRefusedOnceWhatHasComeOfItPassesItsBoundByALittle)
{
    const std::string head =
        "POST /java06/v1/server/status HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n";
    std::string chunks;
    while (chunks.size() < (64 << 10))
        chunks += "1;" + std::string(1024, 'e') + "\r\nj\r\n";
    const struct
    {
        std::string opening, piece;
    } shapes[] = {{head, chunks}, {head + "1;", std::string(64 << 10, 'e')}};
    for (const auto& [opening, piece] : shapes)
    {
        RawConnection client(Server().Port(), "127.0.0.2");
        client.LimitSending(64 << 10);
        client.Send(opening);
        size_t sent = 0;
        while (sent < (32 << 20) && !client.HasCome() && client.Send(piece))
            sent += piece.size();
        EXPECT_THAT(client.ReadUntil("}"), AllOf(HasSubstr("413"), HasSubstr("TooLarge"))) << piece.substr(0, 8);
        // What the systems on the way hold, the server's and the client's, comes in too.
        EXPECT_LT(sent, 2 << 20) << piece.substr(0, 8);
    }

    // A body as large as the bound, in chunks with extensions of their own, is served as it would be whole.
    const std::string body = "{" + std::string((16 << 10) - 2, ' ') + "}";
    std::string whole = head;
    for (size_t at = 0; at < body.size(); at += 1000)
        whole +=
            fmt::format("{:x};part={}\r\n{}\r\n", std::min<size_t>(1000, body.size() - at), at, body.substr(at, 1000));
    RawConnection client(Server().Port(), "127.0.0.2");
    client.Send(whole + "0\r\n\r\n");
    EXPECT_THAT(client.ReadUntil("}"), HasSubstr("200 OK"));
}

// Which share a crowd of sockets that never read fills, and whose socket goes when more is to wait.
struct UnreadSocketsCase
{
    const char* share;
    size_t server::ListenOptions::* limit;
    /// Pings of 100 kB whose echoes are never read: the hoarder's before the others, the bystander's, and the
    /// pusher's, which sends until it is cut off or has sent them all.
    int hoarderPings, bystanderPings, pusherPings;
    /// Accounts and addresses, as "alice@127.0.0.2".
    const char *hoarder, *bystander, *pusher;
    bool isHoarderCut, isPusherCut;
};

class UnreadSocketsTest : public ServerTest, public testing::WithParamInterface<UnreadSocketsCase>
{
};

TEST_P(UnreadSocketsTest, TheSocketThatHoldsTheMostOfAFullShareIsCutOffAndNoOther)
{
    const UnreadSocketsCase& test = GetParam();
    // Room for the pings' echoes, and beside them for what the three sockets hold of their own.
    options.listen.*test.limit = (1 << 20) + (64 << 10);
    // The system takes in next to nothing of what waits, so the server holds it all.
    options.listen.unsentBytes = 4096;
    const uint16_t port = Server().Port();
    std::map<std::string, Peer> peers;
    const auto open = [&](const std::string& who) {
        const std::string account = who.substr(0, who.find('@')), address = who.substr(who.find('@') + 1);
        if (!peers.contains(account))
            peers.emplace(account, LogInAs(account));
        auto socket = std::make_unique<RawConnection>(port, address.c_str(), 4096);
        OpenRoomSocket(*socket, &peers.at(account).headers);
        return socket;
    };
    const std::string ping =
        Json(Json::Object{{"group", "ping"}, {"type", "ping"}, {"payload", std::string(100'000, 'p')}}).Dump();
    const auto send = [&](RawConnection& socket, int pings) {
        for (int i = 0; i < pings && socket.SendFrame(ping); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    };

    const auto hoarder = open(test.hoarder), bystander = open(test.bystander), pusher = open(test.pusher);
    send(*hoarder, test.hoarderPings);
    send(*bystander, test.bystanderPings);
    send(*pusher, test.pusherPings);
    EXPECT_EQ(hoarder->IsCutOff(500), test.isHoarderCut) << test.share;
    EXPECT_EQ(pusher->IsCutOff(500), test.isPusherCut) << test.share;
    EXPECT_FALSE(bystander->IsCutOff(500)) << test.share;
}

using Options = server::ListenOptions;
INSTANTIATE_TEST_SUITE_P(
    Shares, UnreadSocketsTest,
    testing::Values(
        // Past the account's share its own socket goes, never another account's behind the same address.
        UnreadSocketsCase{"account", &Options::playerBytesPerAccount, 6, 6, 8, "alice@127.0.0.2", "bob@127.0.0.2",
                          "alice@127.0.0.3", true, false},
        // Past the address's share, that address's socket that holds the most, not one of another address.
        UnreadSocketsCase{"address", &Options::playerBytesPerAddress, 6, 6, 8, "alice@127.0.0.2", "bob@127.0.0.3",
                          "carol@127.0.0.2", true, false},
        // Past the players' total, whichever holds the most.
        UnreadSocketsCase{"total", &Options::playerBytes, 6, 2, 8, "alice@127.0.0.2", "bob@127.0.0.3",
                          "carol@127.0.0.4", true, false},
        // One that would hold more than any other is cut off itself.
        UnreadSocketsCase{"total, pushed by the most", &Options::playerBytes, 2, 1, 9, "alice@127.0.0.2",
                          "bob@127.0.0.3", "carol@127.0.0.4", false, true}),
    [](const auto& info) {
        std::string name = info.param.share;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

TEST_F(ServerTest, APlayerWhoReadsIsNeverCutForOthersUnreadRepliesBehindItsAddress)
{
    options.listen.playerBytesPerAddress = 1'300'000;
    options.listen.unsentBytes = 4096;
    const Peer alice = LogInAs("alice"), bob = LogInAs("bob"), carol = LogInAs("carol");
    const uint16_t port = Server().Port();
    std::vector<std::unique_ptr<RawConnection>> unread;
    const auto ask = [&](const Peer& peer) {
        unread.push_back(std::make_unique<RawConnection>(port, "127.0.0.2", 4096));
        unread.back()->Send(PostHead("test/giveACoinAtLength", 2, peer.headers) + "{}");
        const std::string head = unread.back()->ReadUntil("\r\n\r\n");
        return head.substr(0, head.find("\r\n"));
    };
    // Alice leaves two replies of 400 kB unread and Bob one, which all but fills their address's share.
    EXPECT_THAT(ask(alice), HasSubstr("200"));
    EXPECT_THAT(ask(bob), HasSubstr("200"));
    EXPECT_THAT(ask(alice), HasSubstr("200"));

    // Carol, behind the same address, reads her echoes as they come; each would pass the share.
    RawConnection socket(port, "127.0.0.2");
    OpenRoomSocket(socket, &carol.headers);
    const std::string ping =
        Json(Json::Object{{"group", "ping"}, {"type", "ping"}, {"payload", std::string(200'000, 'p')}}).Dump();
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(socket.SendFrame(ping));
        EXPECT_GE(socket.Read(200'000).size(), 200'000) << i;
    }
    EXPECT_FALSE(socket.IsCutOff(200));

    // The account that held the most gave way, with the reply that it had left unread the longest.
    EXPECT_TRUE(unread[0]->IsCutOff(500));
    EXPECT_FALSE(unread[1]->IsCutOff(200));
    EXPECT_FALSE(unread[2]->IsCutOff(200));
}

TEST_F(ServerTest, WhatWaitsOnAPlayersSocketsCountsWithItsRequests)
{
    // Bodies of any size to any route, so that they fill the shares.
    options.bodyBytes = server::Listener::MaxBodyBytes;
    options.listen.playerBytesPerAccount = 1 << 20;
    options.listen.unsentBytes = 4096;
    const Peer alice = LogInAs("alice");
    const uint16_t port = Server().Port();
    RawConnection socket(port, "127.0.0.2", 4096);
    OpenRoomSocket(socket, &alice.headers);
    const std::string ping =
        Json(Json::Object{{"group", "ping"}, {"type", "ping"}, {"payload", std::string(100'000, 'p')}}).Dump();
    for (int i = 0; i < 6; ++i)
        socket.SendFrame(ping);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // A body that fits beside it is read, and one that does not makes the socket go rather than be refused.
    const auto http = PlayersConnection(port, "127.0.0.3", alice.headers);
    const std::string body = Padding(500'000);
    http->Send(PostHead("mailbox/getMail", body.size(), alice.headers) + body);
    EXPECT_THAT(http->ReadUntil("mail"), HasSubstr("200 OK"));
    EXPECT_TRUE(socket.IsCutOff(1000));
}

TEST_F(ServerTest, APlayerHoldsSoManyConnectionsForItsAccount)
{
    options.listen.playerConnectionsPerAccount = 3;
    const Peer alice = LogInAs("alice"), bob = LogInAs("bob");
    const uint16_t port = Server().Port();
    std::vector<std::unique_ptr<RawConnection>> held;
    const auto closed = [&] {
        std::vector<bool> closed;
        for (const auto& connection : held)
            closed.push_back(connection->IsClosed(100));
        return closed;
    };
    using testing::ElementsAre;

    // Each new one is served, and the account's connection that has idled the longest makes room, from whatever
    // address; another account behind the same address has a share of its own.
    for (const char* address : {"127.0.0.2", "127.0.0.3", "127.0.0.2", "127.0.0.3"})
        held.push_back(PlayersConnection(port, address, alice.headers));
    EXPECT_THAT(closed(), ElementsAre(true, false, false, false));
    for (int i = 0; i < 3; ++i)
        held.push_back(PlayersConnection(port, "127.0.0.2", bob.headers));
    EXPECT_THAT(closed(), ElementsAre(true, false, false, false, false, false, false));

    // A connection that is under way is not closed: then the newcomer ends with its reply.
    for (size_t i = 1; i < 4; ++i)
        held[i]->Send(PostHead("mailbox/getMail", 10, alice.headers) + "{");
    held.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
    held.back()->Send(PostHead("mailbox/getMail", 2, alice.headers) + "{}");
    EXPECT_THAT(held.back()->ReadUntil("mail"), HasSubstr("200 OK"));
    EXPECT_THAT(closed(), ElementsAre(true, false, false, false, false, false, false, true));
}

TEST_F(ServerTest, PlayersBehindOneAddressKeepTheirConnectionsAndOnlyItsStrangersAreBounded)
{
    options.listen.strangerConnections = 12;
    options.listen.connectionsPerAddress = 8;
    options.listen.headLimit = std::chrono::minutes(1);
    options.listen.slowestRequestRate = 0;
    const uint16_t port = Server().Port();

    // A school's players, each with a few connections, far more than the address's share of strangers.
    std::vector<Peer> players;
    for (int player = 0; player < 10; ++player)
        players.push_back(LogInAs(fmt::format("pupil{}", player)));
    std::vector<std::unique_ptr<RawConnection>> held =
        PlayersConnections(port, players, 4, [](size_t) { return std::string("127.0.0.2"); });
    EXPECT_EQ(std::ranges::count_if(held, [](const auto& raw) { return raw->IsClosed(); }), 0);
    held.front()->Send(PostHead("mailbox/getMail", 2, players.front().headers) + "{}");
    EXPECT_THAT(held.front()->ReadUntil("mail"), HasSubstr("200 OK"));

    // Its strangers are still bounded, but its players do not count toward its share: once strangers fill their
    // total, the one that has waited longest makes room, from elsewhere, as the school is not past its share.
    std::vector<std::unique_ptr<RawConnection>> strangers, elsewhere;
    for (int i = 0; i < 7; ++i)
        elsewhere.push_back(std::make_unique<RawConnection>(port, "127.0.0.3"));
    for (int i = 0; i < 5; ++i)
        strangers.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
    RawConnection newcomer(port, "127.0.0.4");
    EXPECT_TRUE(elsewhere.front()->IsClosed(5000));
    EXPECT_FALSE(newcomer.IsClosed(200));
    const auto closed = [](const auto& connections) {
        return std::ranges::count_if(connections, [](const auto& raw) { return raw->IsClosed(); });
    };
    EXPECT_EQ(closed(strangers), 0);
    EXPECT_EQ(closed(held), 0);
    strangers.front()->Send(PostHead("mailbox/getMail", 2, players.front().headers) + "{}");
    EXPECT_THAT(strangers.front()->ReadUntil("mail"), HasSubstr("200 OK"));
}

TEST_F(ServerTest, APlayersSocketsStayOpenBesideManyOfOtherAccountsFromTheSameAddress)
{
    const Peer player = LogInAs("player");
    const uint16_t port = Server().Port();
    RawConnection socket(port, "127.0.0.2");
    OpenRoomSocket(socket, &player.headers);
    const auto http = PlayersConnection(port, "127.0.0.2", player.headers);

    std::vector<std::unique_ptr<RawConnection>> others;
    for (int account = 0; account < 3; ++account)
    {
        const Peer other = LogInAs(fmt::format("other{}", account));
        for (int i = 0; i < 14; ++i)
        {
            others.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
            OpenRoomSocket(*others.back(), &other.headers);
        }
    }
    EXPECT_EQ(std::ranges::count_if(others, [](const auto& raw) { return raw->IsClosed(); }), 0);
    EXPECT_FALSE(socket.IsClosed(200));
    http->Send(PostHead("mailbox/getMail", 2, player.headers) + "{}");
    EXPECT_THAT(http->ReadUntil("mail"), HasSubstr("200 OK"));
}

TEST_F(ServerTest, NearTheDescriptorLimitTheAccountThatHoldsTheMostGivesWayFirst)
{
    options.listen.descriptors = 48;
    options.listen.spareDescriptors = 16;
    options.listen.headLimit = std::chrono::minutes(1);
    options.listen.slowestRequestRate = 0;
    const uint16_t port = Server().Port();
    const Peer player = LogInAs("player"), heavy = LogInAs("heavy"), wide = LogInAs("wide");

    // The player's connections are the oldest of all.
    RawConnection socket(port, "127.0.0.2");
    OpenRoomSocket(socket, &player.headers);
    const auto http = PlayersConnection(port, "127.0.0.2", player.headers);
    std::vector<std::unique_ptr<RawConnection>> heavys, wides, strangers;
    for (int i = 0; i < 16; ++i)
        heavys.push_back(PlayersConnection(port, "127.0.0.3", heavy.headers));
    for (int i = 0; i < 12; ++i)
    {
        wides.push_back(std::make_unique<RawConnection>(port, "127.0.0.4"));
        OpenRoomSocket(*wides.back(), &wide.headers);
    }
    const auto closed = [](const auto& connections) {
        return std::ranges::count_if(connections, [](const auto& raw) { return raw->IsClosed(); });
    };
    const auto arrive = [&](int count) {
        for (int i = 0; i < count; ++i)
            strangers.push_back(std::make_unique<RawConnection>(port, "127.0.0.5"));
    };

    // Newcomers past the 32 that connections may take close idle HTTP connections of the account that holds the most.
    arrive(6);
    EXPECT_TRUE(Eventually([&] { return closed(heavys) >= 4; }));
    EXPECT_FALSE(http->IsClosed());
    http->Send(PostHead("mailbox/getMail", 2, player.headers) + "{}");
    EXPECT_THAT(http->ReadUntil("mail"), HasSubstr("200 OK"));

    // Once no HTTP connection idles, WebSockets go, but never the player's only one while another account holds more.
    arrive(17);
    EXPECT_TRUE(Eventually([&] { return closed(wides) >= 4; }));
    EXPECT_EQ(closed(heavys), 16);
    EXPECT_FALSE(socket.IsClosed());
}

TEST_F(ServerTest, NearTheDescriptorLimitThePlayersConnectionsThatIdleTheLongestMakeRoom)
{
    options.listen.descriptors = 64;
    options.listen.spareDescriptors = 16;
    options.listen.connectionsPerAddress = 8;
    const uint16_t port = Server().Port();

    // The oldest of the players' connections is a WebSocket, which goes after those that idle between requests.
    const Peer first = LogInAs("first");
    RawConnection socket(port, "127.0.0.2");
    OpenRoomSocket(socket, &first.headers);
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int address = 3; address < 9; ++address)
    {
        const Peer player = LogInAs(fmt::format("player{}", address));
        for (int i = 0; i < 8; ++i)
            held.push_back(PlayersConnection(port, fmt::format("127.0.0.{}", address).c_str(), player.headers));
    }

    // No more than 48 connections are held; past them each newcomer closes the one that has idled the longest.
    const Peer late = LogInAs("late");
    EXPECT_EQ(Post(late, "mailbox/getMail")["mail"].IsArray(), true);
    const auto open = [&] { return std::ranges::count_if(held, [](const auto& raw) { return !raw->IsClosed(); }); };
    EXPECT_TRUE(Eventually([&] { return open() <= 46; }));
    EXPECT_TRUE(held[0]->IsClosed());
    EXPECT_FALSE(held.back()->IsClosed());
    EXPECT_FALSE(socket.IsClosed());
}

TEST_F(ServerTest, AChatSocketClosedForARefusedFrameCountsUntilItIsClosed)
{
    options.listen.strangerConnections = 2;
    const uint16_t port = Server().Port();
    const std::string upgrade = std::string(RoomsUpgrade).replace(RoomsUpgrade.find("/rooms"), 6, "/chat");

    // Neither answers the server's goodbye.
    std::vector<std::unique_ptr<RawConnection>> refused;
    for (int i = 0; i < 2; ++i)
    {
        refused.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
        refused.back()->Send(upgrade);
        ASSERT_THAT(refused.back()->ReadUntil("\r\n\r\n"), HasSubstr("101"));
        refused.back()->SendFrame(R"({"op":"nothing"})");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // They still take the strangers' slots, so a newcomer closes one of them well before its goodbye runs out.
    RawConnection third(port, "127.0.0.3");
    EXPECT_TRUE(refused.front()->IsClosed(1000));
    EXPECT_FALSE(third.IsClosed());
    EXPECT_TRUE(refused.back()->IsClosed(4000));
}

/// Serves one bundle of that many bytes, which ends in "<end>", and answers the request for it.
std::string ServeBundle(const std::filesystem::path& content, std::string_view bundle)
{
    const std::filesystem::path release = content / "release/android";
    Files::WriteText(
        release / "FileManifest.json",
        R"({"releaseVersion": "1", "infoTable": {"big": {"fullDownloadInfo": {"fileName": "big.bundle"}}}})");
    Files::WriteText(release / "big.bundle", bundle);
    return "GET /assets/android/big.bundle HTTP/1.1\r\nHost: test\r\n\r\n";
}

TEST_F(ServerTest, NewStrangersCloseThoseThatHaveWaitedLongestForARequestAndNotADownload)
{
    options.listen.strangerConnections = 16;
    options.listen.connectionsPerAddress = 8;
    options.listen.headLimit = std::chrono::minutes(1);
    options.listen.slowestRequestRate = 0;
    options.content = TempFolder() / "content";
    const std::string bundle = std::string(2 << 20, 'b') + "<end>";
    const std::string request = ServeBundle(options.content, bundle);
    const uint16_t port = Server().Port();

    // A game that downloads slowly, as the game's downloads go without a session, beside a flood of heads that never
    // end.
    RawConnection download(port, "127.0.0.3", 4096);
    download.Send(request);
    std::string reply = download.ReadUntil("\r\n\r\n");
    ASSERT_THAT(reply, HasSubstr("200 OK"));

    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int address = 4; address < 7; ++address)
    {
        for (int i = 0; i < 8; ++i)
        {
            flood.push_back(std::make_unique<RawConnection>(port, fmt::format("127.0.0.{}", address).c_str()));
            flood.back()->Send("GET / HTTP/1.1\r\n");
            reply += download.ReadUntil("b");
        }
    }
    const auto open = [&] { return std::ranges::count_if(flood, [](const auto& raw) { return !raw->IsClosed(); }); };
    EXPECT_TRUE(Eventually([&] { return open() == 15; }));
    EXPECT_TRUE(flood[8]->IsClosed());
    EXPECT_FALSE(flood[9]->IsClosed());

    // A game that has just come closes the one that has waited longest for its request.
    RawConnection arrived(port, "127.0.0.2");
    EXPECT_TRUE(flood[9]->IsClosed(5000));
    EXPECT_FALSE(arrived.IsClosed(200));
    reply += download.ReadUntil("<end>");
    EXPECT_TRUE(reply.substr(reply.find("\r\n\r\n") + 4) == bundle) << "cut at " << reply.size();
}

TEST_F(ServerTest, ACrowdBehindOneAddressGetsEveryDownloadAtOnceWhileStrangersHaveRoom)
{
    options.listen.connectionsPerAddress = 8;
    options.content = TempFolder() / "content";
    const std::string bundle = std::string(64 << 10, 'b') + "<end>";
    const std::string request = ServeBundle(options.content, bundle);
    const uint16_t port = Server().Port();

    // Players who have just started: downloads at once, on a connection each, and sockets not yet logged in, all of
    // them strangers' and far more than the address's share.
    std::vector<std::unique_ptr<RawConnection>> downloads, sockets;
    for (int i = 0; i < 24; ++i)
        downloads.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
    for (int i = 0; i < 4; ++i)
    {
        sockets.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
        OpenRoomSocket(*sockets.back());
    }
    for (const auto& download : downloads)
        download->Send(request);
    for (size_t i = 0; i < downloads.size(); ++i)
    {
        const std::string reply = downloads[i]->ReadUntil("<end>");
        EXPECT_TRUE(reply.ends_with("\r\n\r\n" + bundle)) << "download " << i << " got " << reply.size();
    }
    EXPECT_EQ(std::ranges::count_if(sockets, [](const auto& raw) { return raw->IsClosed(); }), 0);
}

TEST_F(ServerTest, OnceStrangersAreFullAnAddressPastItsShareTurnsItsNewcomerAwayRatherThanCutADownload)
{
    options.listen.strangerConnections = 6;
    options.listen.connectionsPerAddress = 2;
    options.listen.headLimit = std::chrono::minutes(1);
    options.listen.slowestRequestRate = 0;
    options.listen.strangerTimeLimit = std::chrono::minutes(1);
    options.content = TempFolder() / "content";
    const std::string bundle = std::string(2 << 20, 'b') + "<end>";
    const std::string request = ServeBundle(options.content, bundle);
    const uint16_t port = Server().Port();

    // A crowd's slow downloads, and one of its connections that idles between requests.
    std::vector<std::unique_ptr<RawConnection>> downloads;
    std::vector<std::string> replies;
    for (int i = 0; i < 4; ++i)
    {
        downloads.push_back(std::make_unique<RawConnection>(port, "127.0.0.2", 4096));
        downloads.back()->Send(request);
        replies.push_back(downloads.back()->ReadUntil("\r\n\r\n"));
        ASSERT_THAT(replies.back(), HasSubstr("200 OK"));
    }
    RawConnection idler(port, "127.0.0.2");
    idler.Send(StatusRequest);
    ASSERT_THAT(idler.ReadUntil("maintenanceMode"), HasSubstr("200 OK"));
    RawConnection other(port, "127.0.0.3");

    // Past the total, its own idle connection goes first; once the rest are under way, its newcomer is turned away.
    // The other address keeps its own.
    downloads.push_back(std::make_unique<RawConnection>(port, "127.0.0.2", 4096));
    downloads.back()->Send(request);
    EXPECT_TRUE(idler.IsClosed(5000));
    replies.push_back(downloads.back()->ReadUntil("\r\n\r\n"));
    ASSERT_THAT(replies.back(), HasSubstr("200 OK"));
    RawConnection second(port, "127.0.0.2");
    EXPECT_TRUE(second.IsClosed(5000));
    EXPECT_FALSE(other.IsClosed());
    for (size_t i = 0; i < downloads.size(); ++i)
    {
        replies[i] += downloads[i]->ReadUntil("<end>");
        EXPECT_TRUE(replies[i].ends_with("\r\n\r\n" + bundle)) << "download " << i << " cut at " << replies[i].size();
    }
}

// A connection on which another account logs in is that account's from then on: it counts among its connections, and
// no longer among those of the first.
TEST_F(ServerTest, AConnectionThatAnotherAccountLogsInOnIsChargedToThatAccount)
{
    options.listen.playerConnectionsPerAccount = 1;
    const Peer alice = LogInAs("alice"), bob = LogInAs("bob");
    const uint16_t port = Server().Port();
    const auto shared = PlayersConnection(port, "127.0.0.2", alice.headers);
    shared->Send(PostHead("mailbox/getMail", 2, bob.headers) + "{}");
    EXPECT_THAT(shared->ReadUntil("mail"), HasSubstr("200 OK"));

    // Alice holds none now, so her new connection closes nothing; Bob's new one makes room from his own.
    const auto alices = PlayersConnection(port, "127.0.0.3", alice.headers);
    EXPECT_FALSE(shared->IsClosed(100));
    const auto bobs = PlayersConnection(port, "127.0.0.4", bob.headers);
    EXPECT_TRUE(shared->IsClosed(100));
    EXPECT_FALSE(alices->IsClosed(100));
}

// Notes who asked, and the number that the request carries, in the order in which the server takes requests up.
std::vector<std::pair<server::AccountId, int>>& TurnsTaken()
{
    static std::vector<std::pair<server::AccountId, int>> taken;
    return taken;
}
const server::Endpoint noteTurn{"test/noteTurn", [](server::Call& call) {
                                    TurnsTaken().emplace_back(call.account.Id(), call.Body().At("n").AsInt());
                                    return Json::Object{};
                                }};

TEST_F(ServerTest, APlayerIsServedBeforeTheBacklogOfAnAddressThatHasHeldTheThreadAndEachConnectionKeepsItsOrder)
{
    const Peer crowd = LogInAs("crowd"), player = LogInAs("player");
    const uint16_t port = Server().Port();
    std::vector<std::unique_ptr<RawConnection>> backlog;
    for (int i = 0; i < 8; ++i)
        backlog.push_back(PlayersConnection(port, "127.0.0.2", crowd.headers));
    const auto honest = PlayersConnection(port, "127.0.0.3", player.headers);
    const auto request = [](const Peer& peer, int n) {
        const std::string body = fmt::format(R"({{"n":{}}})", n);
        return PostHead("test/noteTurn", body.size(), peer.headers) + body;
    };
    TurnsTaken().clear();

    // The crowd's first request holds the thread while it waits for the store, which the test holds, and the rest of
    // its backlog and then the player's request come in behind it. The last of the crowd's connections sends two
    // requests at once.
    Server().Transact([&](server::Context&) {
        backlog[0]->Send(request(crowd, 0));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (size_t i = 1; i < backlog.size(); ++i)
            backlog[i]->Send(request(crowd, int(i)) + (i + 1 == backlog.size() ? request(crowd, 100) : ""));
        honest->Send(request(player, 0));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    EXPECT_THAT(honest->ReadUntil("}"), HasSubstr("200 OK"));
    std::vector<std::pair<server::AccountId, int>> taken;
    ASSERT_TRUE(Eventually([&] {
        Server().Transact([&](server::Context&) { taken = TurnsTaken(); });
        return taken.size() == backlog.size() + 2;
    }));
    // The first to be read once the thread is free may go before it, as nobody waits yet; the rest of the backlog
    // comes after the player's request.
    const auto players = std::ranges::find(taken, std::pair(player.account, 0));
    EXPECT_LE(players - taken.begin(), 2);
    const auto last = std::ranges::find(taken, std::pair(crowd.account, int(backlog.size()) - 1));
    EXPECT_LT(last - taken.begin(), std::ranges::find(taken, std::pair(crowd.account, 100)) - taken.begin());
}

// A TLS handshake is its address's work, done in its turn: an address that has only opened connections waits behind a
// player elsewhere, as an address that has asked much does.
TEST_F(ServerTest, TlsHandshakesCountAsTheWorkOfTheirAddress)
{
    ASSERT_TRUE(UseOwnCertificate(options, TempFolder()));
    const Peer crowd = LogInAs("crowd"), player = LogInAs("player");
    Http::SetTrustedAuthority({});
    const uint16_t port = Server().Port();
    // Handshakes take turns within a share of the thread, which the crowd's may have used up on a busy machine, so
    // a TLS 1.3 handshake can still wait on the server once the client has sent its last word. These end with the
    // server's, so that each is over on both ends before the requests come.
    std::unique_ptr<SSL_CTX, decltype(&::SSL_CTX_free)> serverEnds(::SSL_CTX_new(::TLS_client_method()),
                                                                   &::SSL_CTX_free);
    ::SSL_CTX_set_max_proto_version(serverEnds.get(), TLS1_2_VERSION);
    // The crowd's connections stay open and idle, so that their handshakes are all that their address has asked of
    // the thread: a connection that ends is work of its address too.
    std::vector<std::unique_ptr<RawConnection>> opened;
    for (int i = 0; i < 40; ++i)
    {
        opened.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
        ASSERT_TRUE(opened.back()->StartTls(serverEnds.get()));
    }
    RawConnection holder(port, "127.0.0.4"), crowds(port, "127.0.0.2"), honest(port, "127.0.0.3");
    for (RawConnection* connection : {&holder, &crowds, &honest})
        ASSERT_TRUE(connection->StartTls(serverEnds.get()));
    const auto request = [](const Peer& peer, int n) {
        const std::string body = fmt::format(R"({{"n":{}}})", n);
        return PostHead("test/noteTurn", body.size(), peer.headers) + body;
    };
    // The player's address has had more of the thread than a step of the crowd's request takes, so that the crowd's
    // request would go first were its handshakes not counted.
    for (int i = 0; i < 10; ++i)
    {
        honest.Send(request(player, -1));
        ASSERT_THAT(honest.ReadUntil("}"), HasSubstr("200 OK"));
    }
    TurnsTaken().clear();

    // The first request holds the thread while it waits for the store, which the test holds; the crowd's request,
    // and then the player's, come in behind it.
    Server().Transact([&](server::Context&) {
        holder.Send(request(player, 0));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        crowds.Send(request(crowd, 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        honest.Send(request(player, 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    });
    for (RawConnection* connection : {&holder, &crowds, &honest})
        EXPECT_THAT(connection->ReadUntil("}"), HasSubstr("200 OK"));
    std::vector<std::pair<server::AccountId, int>> taken;
    Server().Transact([&](server::Context&) { taken = TurnsTaken(); });
    EXPECT_THAT(taken, testing::ElementsAre(std::pair(player.account, 0), std::pair(player.account, 2),
                                            std::pair(crowd.account, 1)));
}

TEST(ConnectionSharesTest, AnotherAccountsLoginOnAPlayersConnectionCountsItAsThatAccounts)
{
    server::ConnectionShares shares({.connections = 8,
                                     .bytes = 1 << 20,
                                     .bytesPerAddress = 1 << 20,
                                     .connectionsPerAddress = 8,
                                     .playerConnectionsPerAccount = 1,
                                     .playerBytesPerAccount = 1000,
                                     .playerBytesPerAddress = 1 << 20,
                                     .allConnections = 64});
    const auto arrive = [&](bool& isClosed) {
        std::optional<server::ConnectionShares::Visitor> visitor = shares.Arrive(server::AddressKey("127.0.0.2"));
        visitor->SetClose([&isClosed] { isClosed = true; });
        return std::move(*visitor);
    };
    bool sharedIsClosed = false, firstIsClosed = false, secondIsClosed = false;

    // A connection on which one account and then another has been served, which now idles and holds a little.
    server::ConnectionShares::Visitor shared = arrive(sharedIsClosed);
    ASSERT_TRUE(shared.LogIn(1));
    ASSERT_TRUE(shared.LogIn(2));
    ASSERT_TRUE(shared.Hold(1000));
    shared.SetActivity(server::ConnectionShares::Activity::Idle);

    // The first account has room for a connection of its own and what it holds.
    server::ConnectionShares::Visitor first = arrive(firstIsClosed);
    EXPECT_TRUE(first.LogIn(1));
    EXPECT_TRUE(first.Hold(1000));
    EXPECT_FALSE(sharedIsClosed);

    // The second's is full: its new connection closes the one that idles.
    server::ConnectionShares::Visitor second = arrive(secondIsClosed);
    EXPECT_TRUE(second.LogIn(2));
    EXPECT_TRUE(sharedIsClosed);
    EXPECT_FALSE(firstIsClosed);
    EXPECT_TRUE(second.Hold(1000));
}

// Who gives way once a pool that players share is full: within one address's share its accounts share it, within the
// players' total the addresses do.
TEST(ConnectionSharesTest, AFullPoolIsTakenFromWhoeverHoldsTheMostAndNeverFromOneUnderItsFairShare)
{
    for (const bool isOneAddress : {true, false})
    {
        SCOPED_TRACE(isOneAddress ? "one address's share" : "the players' total");
        server::ConnectionShares shares({.connections = 16,
                                         .bytes = 1 << 20,
                                         .bytesPerAddress = 1 << 20,
                                         .connectionsPerAddress = 16,
                                         .playerConnectionsPerAccount = 16,
                                         .playerBytesPerAccount = 1 << 20,
                                         .playerBytesPerAddress = isOneAddress ? 1000 : size_t{1} << 20,
                                         .playerBytes = isOneAddress ? size_t{1} << 20 : 1000,
                                         .allConnections = 64});
        std::vector<server::ConnectionShares::Visitor> visitors;
        std::vector<bool> isClosed;
        const auto arrive = [&](int64_t account, const char* address) {
            visitors.push_back(*shares.Arrive(server::AddressKey(isOneAddress ? "127.0.0.2" : address)));
            EXPECT_TRUE(visitors.back().LogIn(account));
            return visitors.size() - 1;
        };
        const auto hoarderOld = arrive(1, "127.0.0.2"), hoarderNew = arrive(1, "127.0.0.2");
        const auto other = arrive(2, "127.0.0.3"), newcomer = arrive(3, "127.0.0.4");
        isClosed.assign(visitors.size(), false);
        for (size_t i = 0; i < visitors.size(); ++i)
            visitors[i].SetClose([&isClosed, i] { isClosed[i] = true; });
        ASSERT_TRUE(visitors[hoarderOld].Hold(300));
        ASSERT_TRUE(visitors[hoarderNew].Hold(500));
        ASSERT_TRUE(visitors[other].Hold(100));

        // Under its fair share the newcomer takes room from the one that holds the most: its oldest request goes.
        EXPECT_TRUE(visitors[newcomer].Hold(200));
        EXPECT_EQ(isClosed, (std::vector<bool>{true, false, false, false}));
        // Past its fair share, it is refused and nothing else goes.
        EXPECT_FALSE(visitors[newcomer].Hold(500));
        EXPECT_FALSE(visitors[newcomer].HoldOutgoing(300));
        EXPECT_EQ(isClosed, (std::vector<bool>{true, false, false, false}));
        // A frame for a reader that holds little fits the same way.
        EXPECT_TRUE(visitors[other].HoldOutgoing(250));
        EXPECT_EQ(isClosed, (std::vector<bool>{true, true, false, false}));
    }
}

} // namespace
} // namespace engine
