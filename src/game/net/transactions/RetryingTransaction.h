#pragma once

#include "game/net/transactions/ITransaction.h"

namespace glimmets
{

/// The part of every transaction that knows nothing of payloads: tries, deadlines and the outcome. Try n may take
/// n times the base wait. A try that times out is followed at once by the next, one that fails after two seconds.
/// Deadlines and retry waits count real time, so that a paused game still hears back or gives up.
class RetryingTransaction : public ITransaction
{
public:
    TransactionStatus Status() const override { return status; }
    bool DiscardOnFailure() const override { return discardOnFailure; }
    void SetDiscardOnFailure(bool discard) override { discardOnFailure = discard; }
    bool Begin() override;
    bool Update() override;
    void Cancel() override { isCancelled = true; }
    std::exception_ptr LastFailure() const override { return lastFailure; }

    bool IsFinished() const { return isFinished; }

protected:
    /// What `Request` answers when it sent nothing, and when it sent something that has no id of its own.
    static constexpr int NothingSent = 0;
    static constexpr int RequestUnderWay = 1;

    RetryingTransaction(std::string serverName, float baseWait, int maxTries);

    /// Sends one try. One that has nothing to send reports its outcome to `HandleResponse` first.
    virtual int Request() = 0;
    virtual int DoRequest(bool isRetry);
    virtual void DoTimedOutRetry();
    /// Reports the outcome of a try.
    virtual void HandleResponse(TransactionResult result, IsRecoverable recoverable = IsRecoverable::Yes);

    /// Counts a try and sets its deadline.
    void StartTry(bool isRetry);
    /// Whether replies no longer matter.
    bool HasEnded() const { return isFinished || isCancelled; }
    /// Keeps the error that the current try is failing with, for whoever tells the player.
    void NoteFailure(std::exception_ptr error) { lastFailure = std::move(error); }

    int requestId = NothingSent;
    bool isTimeOutDisabled = false;

private:
    void HandleRequestFailure(bool isTimeout, IsRecoverable recoverable);
    static Routine DelayedRetry(Handle<RetryingTransaction> transaction, float wait);
    void Finish(TransactionStatus outcome);

    TransactionStatus status = TransactionStatus::NotFinished;
    bool discardOnFailure = false;
    std::string serverName;
    float baseWait;
    int maxTries;
    double requestTimeOut = 0;
    int requestTry = 0;
    /// Counts on across restarts, to tell a retry wait that it has been overtaken.
    int triesEverStarted = 0;
    bool inRetryDelay = false;
    bool isStarted = false;
    bool isFinished = false;
    bool isCancelled = false;
    std::exception_ptr lastFailure;
};

} // namespace glimmets
