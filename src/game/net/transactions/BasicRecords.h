// Records that many game-server transactions share.
#pragma once

#include "game/net/transactions/ITransaction.h"

namespace glimmets
{

// A record with one text, for requests that need no more.
struct BasicRequest : TransactionRequestBase
{
    static void Describe(Type<BasicRequest>& type);

    std::string message;
};

struct BasicResponse : TransactionResponseBase
{
    static void Describe(Type<BasicResponse>& type);

    bool success = false;
    std::string message;
};

struct BasicResponsePayload : TransactionResponsePayloadBase
{
    BasicResponsePayload() = default;
    // The parameters hide the members of the same names: `success(success)` sets the member from
    // the argument.
    BasicResponsePayload(bool success, std::string message) : success(success), message(std::move(message)) {}
    // Constructible from the reply, so a transaction that pairs `BasicResponse` with this payload
    // needs no `AdaptResponse` of its own.
    explicit BasicResponsePayload(const BasicResponse& response)
        : BasicResponsePayload(response.success, response.message)
    {
    }

    static BasicResponsePayload Success() { return {true, "Success."}; }

    // False by default, so the `T{}` handed over after a failure does not read as success.
    bool success = false;
    std::string message;
};

/// The error that some replies carry inside them.
struct ErrorDTO
{
    static void Describe(Type<ErrorDTO>& type);
    std::string ToString() const;

    int errorCode = 0;
    std::optional<std::string> description;
    std::optional<OrderedMap<std::string, std::string>> valueMap;
};

} // namespace glimmets
