#include "support/ServerTest.h"

#include "engine/assets/Resources.h"
#include "engine/io/Bson.h"
#include "engine/io/Files.h"

#include <future>

namespace engine
{

ServerTest::ServerTest()
    : options{.dataFolder = TempFolder(), .content = Resources::ContentFolder(), .durable = false, .profile = ""}
{
}

server::Server& ServerTest::Server()
{
    if (!running)
        running = std::make_unique<server::Server>(options);
    return *running;
}

void ServerTest::WriteContent(const std::string& path, std::string_view text)
{
    options.content = TempFolder() / "content";
    Files::CreateFolder((options.content / "server" / path).parent_path());
    Files::Delete(options.content / "server" / path);
    Files::Append(options.content / "server" / path, text);
}

void ServerTest::WithAccount(server::AccountId id, const std::function<void(server::Account&)>& work)
{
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
    const std::string token = fmt::format("secret-of-{}.{}", socialId, device);
    const Json reply = Post({}, "login/ambsession", Json::Object{{"raveUserID", socialId}, {"raveAccessToken", token}});
    const Json& game = reply.At("quarbAccountInfo");
    const Json& backend = reply.At("ambervaultAccountInfo");
    return {.socialId = socialId,
            .token = token,
            .account = backend.At("accountID").AsInt(),
            .headers = {{"sessionid", game.At("sessionID").Dump()}, {"sessionkey", game.At("sessionKey").AsString()}},
            .backendId = backend.At("sessionID"),
            .backendKey = backend.At("sessionKey")};
}

HttpResponse ServerTest::Send(const std::string& path, std::string body, HttpHeaders headers)
{
    const auto answer = std::make_shared<std::promise<HttpResponse>>();
    Http::Send({.url = Url() + path, .method = "POST", .headers = std::move(headers), .body = std::move(body)},
               {.onComplete = [answer](const HttpResponse& response) { answer->set_value(response); }});
    return answer->get_future().get();
}

Json ServerTest::Post(const Peer& peer, const std::string& endpoint, const Json& body)
{
    return Json::Parse(Send("/java06/v1/" + endpoint, body.Dump(), peer.headers).body);
}

Json ServerTest::BackendRequest(const Peer& peer, const std::string& api, const Json::Object& members)
{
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
