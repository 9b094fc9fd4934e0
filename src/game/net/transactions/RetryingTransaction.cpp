/*
 * Drives a transaction through its tries. `Begin` sends the first, `Update` watches the deadline,
 * and replies come in through `HandleResponse`. Failures of both kinds meet in
 * `HandleRequestFailure`, which ends the transaction or arranges the next try.
 */
#include "game/net/transactions/RetryingTransaction.h"

#include "game/net/NetworkConfig.h"
#include "game/net/NetworkManager.h"

namespace glimmets
{
namespace
{
constexpr float RetryDelay = 2.0f;
}

RetryingTransaction::RetryingTransaction(std::string serverName, float baseWait, int maxTries)
    : serverName(std::move(serverName)), baseWait(baseWait), maxTries(maxTries)
{
}

bool RetryingTransaction::Begin()
{
    // Beginning a transaction that is still running sends nothing and leaves its tries alone.
    if (isStarted && !HasEnded())
        return true;
    isStarted = true;
    isFinished = false;
    isCancelled = false;
    status = TransactionStatus::NotFinished;

    requestId = DoRequest(false);
    if (requestId == NothingSent)
        isFinished = true;
    return requestId != NothingSent;
}

bool RetryingTransaction::Update()
{
    if (HasEnded())
        return true;
    // The deadline rests during a retry delay; otherwise it could pass and send a try besides the
    // one already planned.
    const bool hasDeadline = !isTimeOutDisabled && !inRetryDelay && baseWait != NetworkConfig::WaitForever;
    if (hasDeadline && Time::Realtime() > requestTimeOut)
        HandleRequestFailure(true, IsRecoverable::Yes);
    return isFinished;
}

void RetryingTransaction::StartTry(bool isRetry)
{
    requestTry = isRetry ? requestTry + 1 : 1;
    ++triesEverStarted;
    // With a base wait of 10 seconds, try 1 gets 10 seconds and try 3 gets 30.
    requestTimeOut = Time::Realtime() + baseWait * static_cast<float>(requestTry);
    inRetryDelay = false;
    lastFailure = nullptr;
}

int RetryingTransaction::DoRequest(bool isRetry)
{
    StartTry(isRetry);
    return Request();
}

void RetryingTransaction::DoTimedOutRetry()
{
    requestId = DoRequest(true);
}

void RetryingTransaction::HandleResponse(TransactionResult result, IsRecoverable recoverable)
{
    if (isFinished)
        return;
    if (result == TransactionResult::Success)
        Finish(TransactionStatus::Succeeded);
    else
        HandleRequestFailure(false, recoverable);
}

void RetryingTransaction::HandleRequestFailure(bool isTimeout, IsRecoverable recoverable)
{
    // With `maxTries` 3, the failure of try 3 is final. A second failure during the delay starts
    // no second routine, because `inRetryDelay` is already set.
    if (recoverable == IsRecoverable::No || requestTry >= maxTries)
        Finish(TransactionStatus::Failed);
    else if (isTimeout)
        DoTimedOutRetry();
    else if (!std::exchange(inRetryDelay, true))
        NetworkManager::Instance()->StartRoutine(DelayedRetry(this, RetryDelay));
}

Routine RetryingTransaction::DelayedRetry(Handle<RetryingTransaction> transaction, float wait)
{
    // Remembers the try that failed. If the transaction was restarted during the wait, the count
    // has moved on and this retry is dropped. The handle is tested again because the transaction
    // may be gone by then.
    const int failedTry = transaction->triesEverStarted;
    co_await RealSeconds(wait);
    if (transaction && !transaction->HasEnded() && transaction->triesEverStarted == failedTry)
        transaction->requestId = transaction->DoRequest(true);
}

void RetryingTransaction::Finish(TransactionStatus outcome)
{
    status = outcome;
    isFinished = true;
}

} // namespace glimmets
