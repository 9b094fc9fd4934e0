// What the server does with clients that hold connections open, send half a request or never read.
#include "support/Eventually.h"
#include "support/ServerTest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

namespace engine
{
namespace
{

using testing::HasSubstr;

// A bare TCP client that sends exactly what it is told and reads only when asked.
class RawConnection
{
public:
    RawConnection(uint16_t port, const char* from = "127.0.0.1", int receiveBuffer = 0)
        : descriptor(::socket(AF_INET, SOCK_STREAM, 0))
    {
        if (receiveBuffer > 0)
            ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in source{.sin_family = AF_INET};
        ::inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::bind(descriptor, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
            ::connect(descriptor, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
            throw std::runtime_error("Cannot connect to the server");
    }
    ~RawConnection() { ::close(descriptor); }
    RawConnection(const RawConnection&) = delete;

    /// Answers false once the server has closed the connection.
    bool Send(std::string_view bytes)
    {
        for (ssize_t sent = 0; !bytes.empty(); bytes.remove_prefix(size_t(sent)))
        {
            if ((sent = ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL)) <= 0)
                return false;
        }
        return true;
    }

    /// A masked text frame, as a client must send it.
    bool SendFrame(std::string_view text)
    {
        std::string frame = "\x81";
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
        for (ssize_t count = 0;
             read.find(text) == std::string::npos && (count = ::recv(descriptor, chunk.data(), chunk.size(), 0)) > 0;)
            read.append(chunk.data(), size_t(count));
        return read;
    }

    /// Whether the server has ended the connection, looking without reading anything.
    bool IsClosed(int waitMilliseconds = 0) const
    {
        pollfd state{.fd = descriptor, .events = POLLRDHUP};
        return ::poll(&state, 1, waitMilliseconds) > 0 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

private:
    int descriptor;
};

constexpr std::string_view StatusRequest =
    "POST /java06/v1/server/status HTTP/1.1\r\nHost: test\r\nContent-Length: 2\r\n\r\n{}";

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

TEST_F(ServerTest, AFloodFromOneAddressLeavesRoomForOthers)
{
    options.listen.connectionsPerAddress = 8;
    options.listen.headLimit = std::chrono::minutes(1);
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int i = 0; i < 20; ++i)
    {
        flood.push_back(std::make_unique<RawConnection>(Server().Port(), "127.0.0.2"));
        flood.back()->Send("GET / HTTP/1.1\r\n");
    }
    const auto closed = [&] { return std::ranges::count_if(flood, [](const auto& raw) { return raw->IsClosed(); }); };
    EXPECT_TRUE(Eventually([&] { return closed() == 12; }));

    const Peer player = LogInAs("player");
    EXPECT_EQ(Post(player, "server/status")["maintenanceMode"], false);
    EXPECT_EQ(closed(), 12);

    // The address gets its slots back as its connections end.
    flood.clear();
    EXPECT_TRUE(Eventually([&] {
        RawConnection again(Server().Port(), "127.0.0.2");
        return again.Send(StatusRequest) && again.ReadUntil("maintenanceMode").find("200 OK") != std::string::npos;
    }));
}

TEST_F(ServerTest, AWebSocketPeerThatNeverReadsIsCutOffOnceItsOutboxIsFull)
{
    options.listen.outboxBytes = 256 << 10;
    const Peer player = LogInAs("player");
    RawConnection client(Server().Port(), "127.0.0.1", 4096);
    client.Send("GET /rooms HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    ASSERT_THAT(client.ReadUntil("\r\n\r\n"), HasSubstr("101"));
    const Json login =
        Json::Object{{"sessionId", player.headers.at(0).second}, {"sessionKey", player.headers.at(1).second}};
    client.SendFrame(Json(Json::Object{{"group", "login"}, {"type", "login"}, {"payload", login.Dump()}}).Dump());
    ASSERT_THAT(client.ReadUntil("success"), HasSubstr("success"));

    const std::string ping =
        Json(Json::Object{{"group", "ping"}, {"type", "ping"}, {"payload", std::string(200'000, 'p')}}).Dump();
    for (int i = 0; i < 200 && client.SendFrame(ping); ++i)
    {
    }
    EXPECT_TRUE(client.IsClosed(5000));
}

} // namespace
} // namespace engine
