// A real server on loopback, on the packed content, and a bare client that speaks to it over sockets.
//     const Peer alice = LogInAs("alice");
//     EXPECT_EQ(Post(alice, "mailbox/getMail", Json::Object{})["mail"].Size(), 1u);
#pragma once

#include "engine/net/Http.h"
#include "server/Server.h"
#include "server/accounts/Account.h"
#include "support/EngineTest.h"

namespace engine
{

class ServerTest : public EngineTest
{
protected:
    /// A logged-in player, as the wire sees them.
    struct Peer
    {
        std::string socialId;
        std::string token;
        server::AccountId account = 0;
        HttpHeaders headers;
        Json backendId;
        Json backendKey;
    };

    ServerTest();

    /// Started on first use, so `options` and the content can be changed until then.
    server::Server& Server();
    void StopServer() { running.reset(); }
    virtual std::string Url() { return Server().Url(); }
    /// Gives the server this file, below server/, and none of the packed content.
    void WriteContent(const std::string& path, std::string_view text);
    /// Reads or changes an account behind the clients' backs.
    void WithAccount(server::AccountId id, const std::function<void(server::Account&)>& work);
    int AmountOnServer(server::AccountId id, const std::string& item);

    Peer LogInAs(const std::string& socialId, const std::string& device = "device");
    /// Posts to a whole path, and waits.
    HttpResponse Send(const std::string& path, std::string body, HttpHeaders headers = {});
    /// The same from another loopback address, such as "127.0.0.2", over a connection of its own.
    HttpResponse SendFrom(const std::string& address, const std::string& path, const std::string& body,
                          const HttpHeaders& headers = {});
    /// The reply of a game-server endpoint, or its error: {errorCode, errorMessage}.
    Json Post(const Peer& peer, const std::string& endpoint, const Json& body = Json::Object{});
    /// A backend request under a new id, and the envelope that answers one.
    Json BackendRequest(const Peer& peer, const std::string& api, const Json::Object& members = {});
    Json CallBackend(const Json& request);

    server::ServerOptions options;

private:
    std::unique_ptr<server::Server> running;
    int nextRequestId = 1;
};

} // namespace engine
