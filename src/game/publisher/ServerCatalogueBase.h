/*
 * Runs a refresh from start to finish: the derived class makes the transaction, the network
 * manager carries it out, and the payload is handed back before completion is announced. When
 * there is no transaction, completion is announced inside the refresh call itself.
 */
#pragma once

#include "game/net/NetworkManager.h"

namespace glimmets
{

/// A catalogue that fills itself through one transaction on the hub's queue.
template <class TransactionType, class ResponsePayloadType>
class ServerCatalogueBase : public Tracked
{
public:
    void RefreshCatalogueFromServer(Callback onComplete = {})
    {
        onRefreshCatalogueComplete = std::move(onComplete);
        if (auto transaction = InstantiateTransaction({this, &ServerCatalogueBase::OnRefreshed}))
            NetworkManager::AddTransaction(std::move(transaction), {.triggersUI = !IsBackground()});
        else
            NotifyRefreshComplete();
    }

protected:
    using FinishedDelegate = Delegate<void(const ResponsePayloadType&)>;

    virtual bool IsBackground() const { return true; }
    /// Null when there is nothing to ask for.
    virtual std::shared_ptr<TransactionType> InstantiateTransaction(FinishedDelegate onFinished) = 0;
    virtual void BeforeNotifyRefreshComplete(const ResponsePayloadType&) {}

private:
    void OnRefreshed(const ResponsePayloadType& payload)
    {
        // The derived class stores the payload first, so that the completion callback already
        // finds the new contents.
        BeforeNotifyRefreshComplete(payload);
        NotifyRefreshComplete();
    }

    // The member is emptied before the callback runs, so a callback that starts another refresh
    // can set a new one without losing it.
    void NotifyRefreshComplete() { std::exchange(onRefreshCatalogueComplete, nullptr)(); }

    Callback onRefreshCatalogueComplete;
};

} // namespace glimmets
