#pragma once

#include "game/Prelude.h"

namespace glimmets
{

enum class TransactionStatus
{
    NotFinished,
    Succeeded,
    Failed
};
enum class TransactionResult
{
    Success,
    Failure
};
enum class IsRecoverable
{
    Yes,
    No
};

/// One exchange with a remote service, as its owner drives it: `Begin`, `Update` each frame until it answers true,
/// then `DoOnFinished` once. Replies to a transaction that has been destroyed go nowhere.
class ITransaction : public Tracked
{
public:
    virtual TransactionStatus Status() const = 0;
    /// Whether the hub drops it on a background failure, instead of holding the queue.
    virtual bool DiscardOnFailure() const = 0;
    virtual void SetDiscardOnFailure(bool discard) = 0;
    /// Starts it, or starts a finished one afresh. False when nothing had to be sent.
    virtual bool Begin() = 0;
    /// True once it has finished or was cancelled.
    virtual bool Update() = 0;
    virtual void DoOnFinished(TransactionResult result) = 0;
    /// The error that the latest try failed with, when one came with its failure.
    virtual std::exception_ptr LastFailure() const = 0;
    /// Ends it silently.
    virtual void Cancel() = 0;
};

// These only mark a record's role: a request body, a reply as read, and what the caller is handed.
struct TransactionRequestBase
{
};

struct TransactionResponseBase
{
};

struct TransactionResponsePayloadBase
{
};

} // namespace glimmets
