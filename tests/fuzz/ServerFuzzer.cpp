// Feeds the server's JSON and BSON decoders from a valid session. The first byte chooses the endpoint; the rest is
// the body. Whatever comes, the server must answer, and must never blame itself.

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/io/Bson.h"
#include "engine/io/Bytes.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "server/core/Routes.h"

namespace
{

using namespace server;

struct Target
{
    Target()
    {
        server.Transact([this](Context& context) {
            keys = Sessions::Open(context, Accounts::Create(context, "fuzzer").Id(), "fuzzer", "device");
        });
        for (const auto& [name, handler] : Endpoint::All())
            paths.push_back("/java06/v1/" + name);
        for (const auto& [name, handler] : PublicEndpoint::All())
            paths.push_back("/java06/v1/" + name);
    }

    /// A body that decodes is let past the session check, so that the calls themselves are reached.
    std::string WithSession(std::string_view body)
    {
        try
        {
            Json request = engine::Bson::Decode(body);
            request["sessionId"] = keys.backendId;
            request["sessionKey"] = keys.backendKey;
            request["reqID"] = ++requestId;
            return engine::Bson::Encode(request);
        }
        catch (const engine::Error&)
        {
            return std::string(body);
        }
    }

    Server server{{.dataFolder = "fuzz-data", .content = "content", .durable = false}};
    SessionKeys keys;
    std::vector<std::string> paths;
    int requestId = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const engine::Log::Listener failOnError([](engine::LogLevel level, const std::string&) {
        if (level >= engine::LogLevel::Error)
            std::abort();
    });
    static Target target;
    if (size == 0)
        return 0;

    constexpr uint8_t FirstBackendChoice = 128;
    const std::string_view body = engine::AsText({data + 1, size - 1});
    HttpRequest request{.method = "POST",
                        .headers = {{"sessionid", std::to_string(target.keys.id)}, {"sessionkey", target.keys.gameKey}},
                        .origin = "http://fuzzer"};
    const bool isBackend = data[0] >= FirstBackendChoice;
    request.path = isBackend ? "/v1/session" : target.paths[data[0] % target.paths.size()];
    request.body = isBackend ? target.WithSession(body) : std::string(body);
    target.server.Handle(request);
    return 0;
}
