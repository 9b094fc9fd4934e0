/*
 * Plays an HTTP server with scripted answers on a loopback port. One thread accepts connections in
 * turn, records each complete request and sends the next queued reply. If none is queued, the
 * connection waits for AnswerWaiting. The mutex guards the requests, replies and waiting
 * connections, which the test's thread shares with the serving thread.
 */
#include "support/StubHttpServer.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace engine
{
namespace
{

constexpr std::string_view EndOfHead = "\r\n\r\n";

bool IsComplete(const std::string& request)
{
    constexpr std::string_view lengthHeader = "Content-Length: ";
    const std::size_t head = request.find(EndOfHead);
    const std::size_t length = request.find(lengthHeader);
    if (head == std::string::npos)
        return false;
    // Without a length header, find gives npos, which is greater than any head, so the request
    // ends with its head. With "Content-Length: 5", five bytes must follow the blank line.
    return length > head ||
           request.size() - head - EndOfHead.size() >= std::stoul(request.substr(length + lengthHeader.size()));
}

std::string ReadRequest(int connection)
{
    std::string request;
    std::array<char, 4096> chunk;
    for (ssize_t count = 0; !IsComplete(request) && (count = ::read(connection, chunk.data(), chunk.size())) > 0;)
        request.append(chunk.data(), count);
    return request;
}

std::string Response(int status, const std::string& body)
{
    return fmt::format("HTTP/1.1 {} Stub\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                       body);
}

void Send(int connection, const std::string& bytes)
{
    ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    ::shutdown(connection, SHUT_WR);
}

} // namespace

StubHttpServer::StubHttpServer() : listener(::socket(AF_INET, SOCK_STREAM, 0))
{
    // The port is left at 0, so the system picks a free one; getsockname then reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(listener, generic, size) != 0 || ::listen(listener, 64) != 0 ||
        ::getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("Cannot listen on loopback");
    port = ntohs(address.sin_port);
    // Started last, when the listener and port are ready.
    thread = std::thread([this] { Serve(); });
}

StubHttpServer::~StubHttpServer()
{
    ::shutdown(listener, SHUT_RDWR);
    // The shutdown makes the blocked accept fail, which ends Serve. The listener is closed after
    // the join, so the thread never uses a closed descriptor.
    thread.join();
    ::close(listener);
}

void StubHttpServer::Reply(int status, const std::string& body)
{
    ReplyRaw(Response(status, body));
}

void StubHttpServer::AnswerWaiting(int status, const std::string& body)
{
    const std::lock_guard lock(mutex);
    // The exchange empties the list, so no connection is answered twice.
    for (const int connection : std::exchange(waiting, {}))
        Send(connection, Response(status, body));
}

void StubHttpServer::ReplyRaw(std::string bytes)
{
    const std::lock_guard lock(mutex);
    // Serves a later request; connections that already wait are left to AnswerWaiting.
    replies.push_back(std::move(bytes));
}

std::vector<std::string> StubHttpServer::Requests() const
{
    const std::lock_guard lock(mutex);
    return requests;
}

std::string StubHttpServer::LastTarget() const
{
    const std::vector<std::string> all = Requests();
    // "GET /a HTTP/1.1" gives "GET /a", with the method kept.
    return all.empty() ? "" : all.back().substr(0, all.back().find(" HTTP/"));
}

std::string StubHttpServer::LastBody() const
{
    const std::vector<std::string> all = Requests();
    return all.empty() ? "" : all.back().substr(all.back().find(EndOfHead) + EndOfHead.size());
}

void StubHttpServer::Serve()
{
    std::vector<int> connections;
    for (int connection = 0; (connection = ::accept(listener, nullptr, nullptr)) >= 0;)
    {
        // Kept open until Serve ends, so that a descriptor in the waiting list stays valid and its
        // number is not reused.
        connections.push_back(connection);
        const std::string request = ReadRequest(connection);
        // A client that hung up early is not recorded and uses up no reply.
        if (!IsComplete(request))
            continue;
        // Locked after the read, so that a slow client does not block the test's thread.
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        if (replies.empty())
        {
            waiting.push_back(connection);
            continue;
        }
        Send(connection, replies.front());
        replies.pop_front();
    }
    // The test's thread answers waiting connections under the lock, so they are closed under it too.
    const std::lock_guard lock(mutex);
    std::ranges::for_each(connections, ::close);
}

} // namespace engine
