#pragma once

#include "game/net/transactions/ErrorAs.h"
#include "game/net/transactions/RetryingTransaction.h"

namespace glimmets
{

/// A transaction that hands its caller a payload `T`, or a server's refusal `E`. Any other error is tried again;
/// with `E` as `std::exception`, every error is. A failed transaction that the player cancels hands over `T{}`, so
/// make `T` optional where the caller must tell.
template <class T, class E>
class TransactionBase : public RetryingTransaction
{
public:
    using FinishedDelegate = Delegate<void(const T&)>;
    using RequestErrorDelegate = Delegate<void(const E&)>;

    void DoOnFinished(TransactionResult) override
    {
        if (gameCallBackError)
            onError(*gameCallBackError);
        else
            onFinished(gameCallbackPayload);
    }

    void Cancel() override
    {
        onFinished = nullptr;
        onError = nullptr;
        RetryingTransaction::Cancel();
    }

    const FinishedDelegate& OnFinished() const { return onFinished; }
    const RequestErrorDelegate& OnError() const { return onError; }
    const T& Payload() const { return gameCallbackPayload; }

protected:
    TransactionBase(std::string serverName, float baseWait, int maxTries, FinishedDelegate onFinished = {},
                    RequestErrorDelegate onError = {})
        : RetryingTransaction(std::move(serverName), baseWait, maxTries), onFinished(std::move(onFinished)),
          onError(std::move(onError)), handlesErrors(static_cast<bool>(this->onError))
    {
    }

    /// Whether a refusal leaves the try waiting for its deadline.
    virtual bool IsErrorIgnorable(const E&) const { return false; }

    int DoRequest(bool isRetry) override
    {
        gameCallBackError.reset();
        return RetryingTransaction::DoRequest(isRetry);
    }

    void Succeed(T payload)
    {
        if (HasEnded())
            return;
        gameCallbackPayload = std::move(payload);
        HandleResponse(TransactionResult::Success);
    }

    void HandleCommonException(std::exception_ptr exception)
    {
        if (HasEnded())
            return;
        const std::optional<E> refusal = std::is_same_v<E, std::exception> ? std::nullopt : ErrorAs<E>(exception);
        if (refusal && IsErrorIgnorable(*refusal))
            return;
        NoteFailure(exception);
        if (!refusal)
            return HandleResponse(TransactionResult::Failure);
        if (!handlesErrors)
            return HandleResponse(TransactionResult::Failure, IsRecoverable::No);
        gameCallBackError.emplace(*refusal);
        HandleResponse(TransactionResult::Success);
    }

    T gameCallbackPayload{};

private:
    FinishedDelegate onFinished;
    RequestErrorDelegate onError;
    /// Stays true when the error callback's owner is gone, so that a refusal nobody awaits holds up nothing.
    bool handlesErrors;
    std::optional<E> gameCallBackError;
};

} // namespace glimmets
