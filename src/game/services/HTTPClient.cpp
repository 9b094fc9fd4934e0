#include "game/services/HTTPClient.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/services/CallbackQueue.h"
#include "game/services/QuarbErrors.h"

namespace glimmets::Quarb
{
namespace
{

using namespace engine;

constexpr int FirstErrorStatus = 400;

// Every error status gives an error, whatever its body holds.
std::exception_ptr ReadErrorBody(int status, const std::string& text)
{
    try
    {
        const Json body = Json::Parse(text);
        if (!body.IsObject() && !body.IsArray())
            throw FormatError("The error reply is not a JSON object");
        if (body.IsObject() && (body.Find("error") || body.Find("errorCode")))
            throw QuarbRequestException::FromJson(body);
        throw QuarbRequestException(std::to_string(status), "The server refused the request");
    }
    catch (const std::exception&)
    {
        return std::current_exception();
    }
}

void QueueReply(CallbackQueue& queue, const HttpResponse& response, const OnServerReply& onServerReply)
{
    OptionalText text;
    std::exception_ptr error;
    if (response.error)
        error = std::make_exception_ptr(*response.error);
    else
        text = response.body;
    if (text && response.status >= FirstErrorStatus)
        error = ReadErrorBody(response.status, *text);

    try
    {
        queue.Queue([onServerReply, text = std::move(text), error] { onServerReply(text, error); });
    }
    catch (const InvalidOperationError& full)
    {
        // The reply is lost, and the caller's own deadline takes over.
        Log::Warning(full.what());
    }
}

} // namespace

void RequestBaseState::Cancel() const
{
    webRequest->Abort();
}

HTTPClient::HTTPClient(std::string endpointURL)
    : endpointUrl(std::move(endpointURL)), callbackQueue(std::make_shared<CallbackQueue>())
{
}

void HTTPClient::AddHeader(const std::string& key, const std::string& value)
{
    if (!key.empty() && !value.empty())
        headers[key] = value;
}

void HTTPClient::Removeheader(const std::string& key)
{
    headers.erase(key);
}

RequestBaseState HTTPClient::SendRequestGet(const std::string& endpoint, OnServerReply onServerReply)
{
    return SendRequestBase(endpoint, "GET", std::move(onServerReply));
}

RequestBaseState HTTPClient::SendRequestDelete(const std::string& endpoint, OnServerReply onServerReply)
{
    return SendRequestBase(endpoint, "DELETE", std::move(onServerReply));
}

RequestBaseState HTTPClient::SendRequestPostJson(const std::string& endpoint, const Json& content,
                                                 OnServerReply onServerReply)
{
    return SendRequestDataJson(endpoint, "POST", content, std::move(onServerReply));
}

RequestBaseState HTTPClient::SendRequestPutJson(const std::string& endpoint, const Json& content,
                                                OnServerReply onServerReply)
{
    return SendRequestDataJson(endpoint, "PUT", content, std::move(onServerReply));
}

RequestBaseState HTTPClient::SendRequestPostString(const std::string& endpoint, std::string content,
                                                   OnServerReply onServerReply)
{
    return SendRequestDataString(endpoint, "POST", std::move(content), std::move(onServerReply));
}

RequestBaseState HTTPClient::SendRequestBase(const std::string& endpoint, const std::string& httpMethod,
                                             OnServerReply onServerReply)
{
    return Send(MakeRequest(endpoint, httpMethod), std::move(onServerReply));
}

RequestBaseState HTTPClient::SendRequestDataJson(const std::string& endpoint, const std::string& httpMethod,
                                                 const Json& content, OnServerReply onServerReply)
{
    return SendRequestDataString(endpoint, httpMethod, content.Dump(), std::move(onServerReply));
}

RequestBaseState HTTPClient::SendRequestDataString(const std::string& endpoint, const std::string& httpMethod,
                                                   std::string content, OnServerReply onServerReply)
{
    return SendRequestData(endpoint, httpMethod, "application/json", std::move(content), std::move(onServerReply));
}

RequestBaseState HTTPClient::SendRequestData(const std::string& endpoint, const std::string& httpMethod,
                                             const std::string& contentType, std::string contentBytes,
                                             OnServerReply onServerReply)
{
    HttpRequest request = MakeRequest(endpoint, httpMethod);
    request.headers.emplace_back("Content-Type", contentType);
    request.body = std::move(contentBytes);
    return Send(std::move(request), std::move(onServerReply));
}

void HTTPClient::Update()
{
    // A callback may destroy this client.
    std::shared_ptr(callbackQueue)->Process();
}

HttpRequest HTTPClient::MakeRequest(const std::string& endpoint, const std::string& httpMethod) const
{
    HttpRequest request{.url = endpointUrl + endpoint, .method = httpMethod};
    for (const auto& [key, value] : headers)
        request.headers.emplace_back(key, value);
    return request;
}

RequestBaseState HTTPClient::Send(HttpRequest request, OnServerReply onServerReply)
{
    auto onComplete = [queue = callbackQueue, callback = std::move(onServerReply)](const HttpResponse& response) {
        QueueReply(*queue, response, callback);
    };
    return RequestBaseState(Http::Send(std::move(request), {.onComplete = std::move(onComplete)}));
}

} // namespace glimmets::Quarb
