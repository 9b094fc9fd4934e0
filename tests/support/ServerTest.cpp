/*
 * Runs a server for a test and talks to it in two ways: directly, through transactions on its
 * accounts, and over HTTP, as a client would. The server is built from the options when first
 * needed, so a test changes options and content before any call that reaches Server. LogInAs
 * yields the Peer whose credentials Post sends as headers and BackendRequest puts into the request
 * itself.
 */
#include "support/ServerTest.h"

#include "engine/assets/Resources.h"
#include "engine/io/Bson.h"
#include "engine/io/Files.h"

#include <arpa/inet.h>
#include <future>
#include <unistd.h>

namespace engine
{

ServerTest::ServerTest()
    : options{.dataFolder = TempFolder(), .content = Resources::ContentFolder(), .durable = false, .profile = ""}
{
}

server::Server& ServerTest::Server()
{
    // After StopServer the next use builds a new server on the same options, and so on the same
    // data folder.
    if (!running)
        running = std::make_unique<server::Server>(options);
    return *running;
}

void ServerTest::WriteContent(const std::string& path, std::string_view text)
{
    // From here on the packed content is out of use. Files from earlier calls stay, as the folder
    // is the same.
    options.content = TempFolder() / "content";
    Files::CreateFolder((options.content / "server" / path).parent_path());
    // Append would add to the text of an earlier call, so the old file goes first.
    Files::Delete(options.content / "server" / path);
    Files::Append(options.content / "server" / path, text);
}

void ServerTest::WithAccount(server::AccountId id, const std::function<void(server::Account&)>& work)
{
    // The account lives just as long as this transaction, so the work must not keep a reference to
    // it.
    Server().Transact([&](server::Context& context) {
        server::Account account(context, id);
        work(account);
    });
}

int ServerTest::AmountOnServer(server::AccountId id, const std::string& item)
{
    int amount = 0;
    WithAccount(id, [&](server::Account& account) { amount = account.Amount(item); });
    return amount;
}

ServerTest::Peer ServerTest::LogInAs(const std::string& socialId, const std::string& device)
{
    // The token depends on player and device, so one player on two devices logs in with two
    // different tokens.
    const std::string token = fmt::format("secret-of-{}.{}", socialId, device);
    const Json reply = Post({}, "login/ambsession", Json::Object{{"raveUserID", socialId}, {"raveAccessToken", token}});
    const Json& game = reply.At("quarbAccountInfo");
    const Json& backend = reply.At("ambervaultAccountInfo");
    // The backend's id and key stay Json, so that BackendRequest returns them in the type in which
    // they came. Headers need text instead.
    return {.socialId = socialId,
            .token = token,
            .account = backend.At("accountID").AsInt(),
            .headers = {{"sessionid", game.At("sessionID").Dump()}, {"sessionkey", game.At("sessionKey").AsString()}},
            .backendId = backend.At("sessionID"),
            .backendKey = backend.At("sessionKey")};
}

HttpResponse ServerTest::Send(const std::string& path, std::string body, HttpHeaders headers)
{
    // This thread blocks until the answer is set, so completion must not depend on frames being
    // stepped here.
    const auto answer = std::make_shared<std::promise<HttpResponse>>();
    Http::Send({.url = Url() + path, .method = "POST", .headers = std::move(headers), .body = std::move(body)},
               {.onComplete = [answer](const HttpResponse& response) { answer->set_value(response); }});
    return answer->get_future().get();
}

HttpResponse ServerTest::SendFrom(const std::string& address, const std::string& path, const std::string& body,
                                  const HttpHeaders& headers)
{
    // Closes the socket on every way out, including the throws below.
    struct Descriptor
    {
        ~Descriptor() { ::close(value); }
        const int value = ::socket(AF_INET, SOCK_STREAM, 0);
    } connection;
    const int descriptor = connection.value;
    sockaddr_in source{.sin_family = AF_INET};
    if (!address.starts_with("127.0.0.") || ::inet_pton(AF_INET, address.c_str(), &source.sin_addr) != 1)
        throw std::invalid_argument("Tests send from loopback addresses only: " + address);
    sockaddr_in target{.sin_family = AF_INET, .sin_port = htons(Server().Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Binding before connecting sets the address that the server sees as the sender. The source
    // port stays 0, so the system picks a free one.
    if (::bind(descriptor, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        ::connect(descriptor, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0)
        throw std::runtime_error("Cannot connect to the server from " + address);
    const timeval limit{.tv_sec = 10};
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);

    std::string request =
        fmt::format("POST {} HTTP/1.1\r\nHost: test\r\nConnection: close\r\nContent-Length: {}\r\n", path, body.size());
    for (const auto& [name, value] : headers)
        request += fmt::format("{}: {}\r\n", name, value);
    request += "\r\n" + body;
    if (::send(descriptor, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size()))
        throw std::runtime_error("Cannot send to the server from " + address);

    std::string reply;
    std::array<char, 4096> chunk;
    // The request asks for "Connection: close", so the end of the stream marks the end of the
    // reply. A receive that gets nothing for 10 seconds ends the loop as well.
    for (ssize_t count = 0; (count = ::recv(descriptor, chunk.data(), chunk.size(), 0)) > 0;)
        reply.append(chunk.data(), size_t(count));
    const size_t bodyStart = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 ") || bodyStart == std::string::npos)
        return {.error = NetworkError("No reply came to " + address)};
    // The status is the three characters after "HTTP/1.1 ": "HTTP/1.1 404 Not Found" gives 404.
    // The 4 skips the blank line before the body.
    return {.status = std::stoi(reply.substr(std::strlen("HTTP/1.1 "), 3)), .body = reply.substr(bodyStart + 4)};
}

Json ServerTest::Post(const Peer& peer, const std::string& endpoint, const Json& body)
{
    return Json::Parse(Send("/java06/v1/" + endpoint, body.Dump(), peer.headers).body);
}

Json ServerTest::BackendRequest(const Peer& peer, const std::string& api, const Json::Object& members)
{
    // The id is taken when the request is built, so sending the same Json twice repeats its id.
    Json::Object request{
        {"api", api}, {"sessionId", peer.backendId}, {"sessionKey", peer.backendKey}, {"reqID", nextRequestId++}};
    request.insert(request.end(), members.begin(), members.end());
    return request;
}

Json ServerTest::CallBackend(const Json& request)
{
    return Bson::Decode(Send("/v1/session", Bson::Encode(request)).body);
}

} // namespace engine
