// Sends JSON requests to one base address with a table of fixed headers. Each reply or failure reaches its callback
// once, on the main thread, during a later Update; those of a client that is gone are never delivered.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Json.h"
#include "game/Texts.h"

namespace engine
{
class HttpCall;
struct HttpRequest;
} // namespace engine

namespace glimmets::Quarb
{

class CallbackQueue;

// A success has text and no error. An error status has both: the error is a QuarbRequestException, or the failure to
// read one from the text. When no reply came there is no text, and the error is an engine::NetworkError.
using OnServerReply = engine::Delegate<void(const OptionalText& text, std::exception_ptr error)>;

// The caller's handle of a request in flight.
class RequestBaseState
{
public:
    explicit RequestBaseState(std::shared_ptr<engine::HttpCall> webRequest) : webRequest(std::move(webRequest)) {}

    // The callback still runs: with the abort as its error, unless the reply had already come.
    void Cancel() const;

private:
    std::shared_ptr<engine::HttpCall> webRequest;
};

class HTTPClient
{
public:
    explicit HTTPClient(std::string endpointURL);

    // An empty key or value is ignored; a key already present keeps its place and takes the new value.
    void AddHeader(const std::string& key, const std::string& value);
    void Removeheader(const std::string& key);

    // The address is the base address and the endpoint, joined as they stand.
    RequestBaseState SendRequestGet(const std::string& endpoint, OnServerReply onServerReply);
    RequestBaseState SendRequestDelete(const std::string& endpoint, OnServerReply onServerReply);
    RequestBaseState SendRequestPostJson(const std::string& endpoint, const engine::Json& content,
                                         OnServerReply onServerReply);
    RequestBaseState SendRequestPutJson(const std::string& endpoint, const engine::Json& content,
                                        OnServerReply onServerReply);
    RequestBaseState SendRequestPostString(const std::string& endpoint, std::string content,
                                           OnServerReply onServerReply);

    RequestBaseState SendRequestBase(const std::string& endpoint, const std::string& httpMethod,
                                     OnServerReply onServerReply);
    RequestBaseState SendRequestDataJson(const std::string& endpoint, const std::string& httpMethod,
                                         const engine::Json& content, OnServerReply onServerReply);
    RequestBaseState SendRequestDataString(const std::string& endpoint, const std::string& httpMethod,
                                           std::string content, OnServerReply onServerReply);
    RequestBaseState SendRequestData(const std::string& endpoint, const std::string& httpMethod,
                                     const std::string& contentType, std::string contentBytes,
                                     OnServerReply onServerReply);

    // Runs the callbacks of the replies that have come. Call it once per frame.
    void Update();

private:
    engine::HttpRequest MakeRequest(const std::string& endpoint, const std::string& httpMethod) const;
    RequestBaseState Send(engine::HttpRequest request, OnServerReply onServerReply);

    std::string endpointUrl;
    TextMap headers;
    std::shared_ptr<CallbackQueue> callbackQueue;
};

} // namespace glimmets::Quarb
