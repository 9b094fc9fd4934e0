// The bases of every request to the game server. A transaction names its endpoint and, unless its payload can be
// constructed from the response, says how to make one from the other:
//
//     class GetMailTransaction : public GameServerGetTransactionBase<GetMailResponse, std::vector<Mail>>
//     {
//     public:
//         using GameServerGetTransactionBase::GameServerGetTransactionBase;
//
//     private:
//         std::string RequestEndpoint() const override { return "mailbox/getMail"; }
//         std::vector<Mail> AdaptResponse(const GetMailResponse& response) override { return response.mail; }
//     };
//
//     NetworkManager::AddTransaction(std::make_shared<GetMailTransaction>(server, onFinished), {.triggersUI = true});
#pragma once

#include "engine/core/Parse.h"
#include "game/net/GlimmetServer.h"
#include "game/net/NetworkConfig.h"
#include "game/net/transactions/BasicRecords.h"
#include "game/net/transactions/TransactionBase.h"
#include "game/services/QuarbErrors.h"

namespace glimmets
{

/// Turns what was read from a reply into what the caller receives.
template <class ResponseType, class ResponsePayloadType>
class ResponseAdapter
{
protected:
    // Protected and not virtual: an adapter lives only as the base part of a transaction and
    // cannot be deleted through a pointer to the adapter.
    ~ResponseAdapter() = default;
    virtual ResponsePayloadType AdaptResponse(const ResponseType& response) = 0;
};

// Chosen over the general template whenever the payload can be constructed from the response. That
// includes a payload of the very same type, as in `GameServerGetTransactionBase<MailList,
// MailList>`, where adapting is a plain copy. Without such a constructor, `AdaptResponse` stays
// pure and the transaction must supply it.
template <class ResponseType, std::constructible_from<const ResponseType&> ResponsePayloadType>
class ResponseAdapter<ResponseType, ResponsePayloadType>
{
protected:
    ~ResponseAdapter() = default;
    // Constructs explicitly, so payloads whose constructor is marked `explicit` work too. A
    // transaction may still override it.
    virtual ResponsePayloadType AdaptResponse(const ResponseType& response) { return ResponsePayloadType(response); }
};

/// `ResponseType` is a described record, a list, or a plain text, integer or flag.
template <class ResponseType, class ResponsePayloadType>
class GameServerTransactionBase : public TransactionBase<ResponsePayloadType, Quarb::QuarbRequestException>,
                                  protected ResponseAdapter<ResponseType, ResponsePayloadType>
{
    using Base = TransactionBase<ResponsePayloadType, Quarb::QuarbRequestException>;

public:
    using typename Base::FinishedDelegate;
    using typename Base::RequestErrorDelegate;

    // For requests that need their own patience: `wait` is the allowance in seconds for the first
    // try, and `tries` counts the first try as well as the repeats.
    GameServerTransactionBase(Handle<GlimmetServer> server, float wait, int tries, FinishedDelegate onFinished = {},
                              RequestErrorDelegate onError = {})
        : Base("Game Server", wait, tries, std::move(onFinished), std::move(onError)), server(std::move(server))
    {
    }

    explicit GameServerTransactionBase(Handle<GlimmetServer> server, FinishedDelegate onFinished = {},
                                       RequestErrorDelegate onError = {})
        : GameServerTransactionBase(std::move(server), NetworkConfig::BaseGameServerRequestWait,
                                    NetworkConfig::MaxGameServerRequestTries, std::move(onFinished), std::move(onError))
    {
    }

protected:
    // Asked again for every try, so the answer should hold for as long as the transaction may be
    // retried.
    virtual std::string RequestEndpoint() const = 0;
    /// Override to act on the reply, then call this.
    virtual void OnResponse(const ResponseType& response) { this->gameCallbackPayload = this->AdaptResponse(response); }
    // A `QuarbRequestException` is the server's refusal: it goes to the error callback if one was
    // given, and otherwise fails the transaction without another try. Other errors are retried
    // while tries are left.
    virtual void OnException(std::exception_ptr exception) { this->HandleCommonException(exception); }

    Quarb::OnServerReply ReplyHandler() { return {this, &GameServerTransactionBase::OnReceiveResponse}; }

    Handle<GlimmetServer> server;

private:
    // Gives nothing when the text cannot be read as a `ResponseType`.
    static std::optional<ResponseType> TryRead(const std::string& text)
    {
        try
        {
            // Text, flags and integers arrive bare and skip the JSON parser. An enum may arrive as
            // a number or as a bare name: `3` is parsed as a JSON number, while `Gold` would not
            // be valid JSON and is wrapped in a JSON value first.
            if constexpr (std::is_same_v<ResponseType, std::string>)
                return text;
            else if constexpr (std::is_same_v<ResponseType, bool>)
                return ParseBool(text);
            else if constexpr (std::is_same_v<ResponseType, int>)
                return ParseInt(text);
            else if constexpr (std::is_enum_v<ResponseType>)
                return FromJson<ResponseType>(TryParseInt(text) ? Json::Parse(text) : Json(text));
            else
                return FromJson<ResponseType>(Json::Parse(text));
        }
        catch (const Error& error)
        {
            Log::Warning(fmt::format("Unreadable reply from the game server: {}", error.what()));
            return std::nullopt;
        }
    }

    // Runs for the reply to any try. Exactly one of three things follows for a transaction still
    // open: the error path, a final failure for unreadable text, or `OnResponse` and then success.
    void OnReceiveResponse(const std::optional<std::string>& text, std::exception_ptr exception)
    {
        // Nothing here tells which try a reply belongs to. If try 1 timed out and try 2 is under
        // way, a late answer to try 1 still settles the transaction, and the answer to try 2 is
        // then dropped here.
        if (this->HasEnded())
            return;
        if (exception)
            return OnException(exception);
        // A reply without a body is read as empty text. For a `std::string` response that is a
        // valid answer; for the other types the parser decides.
        const std::optional<ResponseType> response = TryRead(text.value_or(""));
        // Final even when tries are left, unlike an error that came in place of the reply.
        if (!response)
            return this->HandleResponse(TransactionResult::Failure, IsRecoverable::No);
        // A reply that cannot be acted on leaves the try to its deadline.
        if (Guarded([&] { OnResponse(*response); }))
            this->HandleResponse(TransactionResult::Success);
    }
};

/// A text or an integer is posted bare, any other request as JSON.
template <class RequestType, class ResponseType, class ResponsePayloadType>
class GameServerPostTransactionBase : public GameServerTransactionBase<ResponseType, ResponsePayloadType>
{
    using Base = GameServerTransactionBase<ResponseType, ResponsePayloadType>;

public:
    using typename Base::FinishedDelegate;
    using typename Base::RequestErrorDelegate;

    // Takes the wait and the number of tries from `NetworkConfig`.
    GameServerPostTransactionBase(Handle<GlimmetServer> server, RequestType request, FinishedDelegate onFinished = {},
                                  RequestErrorDelegate onError = {})
        : Base(std::move(server), std::move(onFinished), std::move(onError)), request(std::move(request))
    {
    }

    GameServerPostTransactionBase(Handle<GlimmetServer> server, RequestType request, float wait, int tries,
                                  FinishedDelegate onFinished = {}, RequestErrorDelegate onError = {})
        : Base(std::move(server), wait, tries, std::move(onFinished), std::move(onError)), request(std::move(request))
    {
    }

    const RequestType& RequestData() const { return request; }

protected:
    int Request() override
    {
        // Text goes out exactly as it is, since `ToJson` would make a JSON value of it. The base
        // class depends on template parameters, so its members are reachable only through
        // `this->`.
        if constexpr (std::is_same_v<RequestType, std::string>)
            this->server->HttpClient().SendRequestPostString(this->RequestEndpoint(), request, this->ReplyHandler());
        else
            this->server->HttpClient().SendRequestPostJson(this->RequestEndpoint(), ToJson(request),
                                                           this->ReplyHandler());
        // Must not be `NothingSent`: `Begin` would take that for a transaction with nothing to
        // wait for and mark it finished.
        return this->RequestUnderWay;
    }

    // Kept after sending, because each further try posts it again.
    RequestType request;
};

template <class ResponseType, class ResponsePayloadType>
class GameServerGetTransactionBase : public GameServerTransactionBase<ResponseType, ResponsePayloadType>
{
public:
    using GameServerTransactionBase<ResponseType, ResponsePayloadType>::GameServerTransactionBase;

protected:
    // A GET carries no body here, so whatever the server must know has to be part of
    // `RequestEndpoint`.
    int Request() override
    {
        this->server->HttpClient().SendRequestGet(this->RequestEndpoint(), this->ReplyHandler());
        return this->RequestUnderWay;
    }
};

} // namespace glimmets
