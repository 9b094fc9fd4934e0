#pragma once

#include "engine/net/NetworkError.h"
#include "game/net/transactions/TransactionBase.h"
#include "game/publisher/AmbServer.h"
#include "game/publisher/backend/AmbervaultRequestException.h"

namespace glimmets
{

/// A transaction with the backend. A try that times out is sent again under the same request id, which the backend
/// carries out only once.
template <class T>
class AmbervaultTransactionBase : public TransactionBase<T, AmbervaultRequestException>
{
    using Base = TransactionBase<T, AmbervaultRequestException>;

protected:
    AmbervaultTransactionBase(Handle<AmbServer> server, float baseWait, int maxTries,
                              typename Base::FinishedDelegate onFinished = {})
        : Base("Ambervault", baseWait, maxTries, std::move(onFinished)), server(std::move(server))
    {
    }

    bool IsErrorIgnorable(const AmbervaultRequestException& error) const override
    {
        return error.code == AmbervaultRequestException::ErrorCode_RequestIDPending ||
               error.code == AmbervaultRequestException::ErrorCode_RequestIDComplete;
    }

    void DoTimedOutRetry() override
    {
        if (server->ResendRequest(this->requestId))
            this->StartTry(true);
        else
            Base::DoTimedOutRetry();
    }

    /// Only our own re-send aborts an attempt, and then it is the new one that counts.
    void HandleBackendError(std::exception_ptr error)
    {
        const std::optional<NetworkError> failure = ErrorAs<NetworkError>(error);
        if (!failure || failure->GetKind() != NetworkError::Kind::Aborted)
            this->HandleCommonException(error);
    }

    /// The handler for a backend call: it routes errors, and succeeds with what `onResult` makes of a result.
    template <class Derived, class Result>
    Ambervault::OnResult<Result> ReplyHandler(T (Derived::*onResult)(const Result&))
    {
        return {this, [this, onResult](const Result& result, std::exception_ptr error) {
                    if (error)
                        HandleBackendError(error);
                    else if (!this->HasEnded())
                        this->Succeed((static_cast<Derived*>(this)->*onResult)(result));
                }};
    }

    Handle<AmbServer> server;
};

} // namespace glimmets
