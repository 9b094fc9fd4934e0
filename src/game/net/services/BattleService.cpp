/*
 * Sends battle requests along two paths. The version query and the battle report go through
 * `NetworkManager`, while tile downloads begin at once and wait in `concurrentTransactions`, which
 * `Update` has to poll. A tile that succeeds reaches its caller; one that fails moves to
 * `failedTransactions` until the popup's callback starts it afresh.
 */
#include "game/net/services/BattleService.h"

#include "game/ui/popups/ConnectionErrorPopup.h"

namespace glimmets
{

void BattleService::GetDataVersion(GetDataVersionTransaction::FinishedDelegate onFinished)
{
    NetworkManager::AddTransaction(std::make_shared<GetDataVersionTransaction>(gameServer, std::move(onFinished)),
                                   {.triggersUI = true});
}

void BattleService::GetTileDto(EWorldType worldType, std::string tileId, int dataVersion,
                               OnDownloaded<std::string> onFinished)
{
    // The leading `{}` fills the `TransactionRequestBase` part of the aggregate.
    BeginTile({{}, dataVersion, worldType, std::move(tileId)}, std::move(onFinished));
}

void BattleService::BeginTile(const GetBattleDataRequest& request, OnDownloaded<std::string> onFinished)
{
    concurrentTransactions.push_back(
        std::make_shared<GetTileDtoTransaction>(gameServer, request, std::move(onFinished)));
    concurrentTransactions.back()->Begin();
}

bool BattleService::FinishBattle(FinishBattleRequest request, FinishBattleTransaction::FinishedDelegate onFinished,
                                 FinishBattleTransaction::RequestErrorDelegate onError)
{
    return NetworkManager::AddTransaction(std::make_shared<FinishBattleTransaction>(gameServer, std::move(request),
                                                                                    std::move(onFinished),
                                                                                    std::move(onError)),
                                          {.triggersUI = true, .showConnectionWait = true});
}

void BattleService::Update()
{
    // By index, since a callback may ask for more tiles.
    for (size_t i = 0; i < concurrentTransactions.size();)
    {
        // A copy of the pointer, not a reference: a callback that asks for a tile can make the
        // vector reallocate.
        const auto transaction = concurrentTransactions[i];
        if (!transaction->Update())
        {
            ++i;
            continue;
        }
        OnTileEnded(transaction);
        // Erased only after the callback, so `IsActive` is still true during it. `i` stays put
        // because the next element moves into its place: with A, B, C and B ended at 1, C is
        // polled next at 1.
        std::erase(concurrentTransactions, transaction);
    }
}

void BattleService::OnTileEnded(const std::shared_ptr<GetTileDtoTransaction>& transaction)
{
    if (transaction->Status() == TransactionStatus::Succeeded)
        Guarded([&] { transaction->DoOnFinished(TransactionResult::Success); });
    else if (transaction->Status() == TransactionStatus::Failed)
    {
        // Tested before the push, so only the first failure opens the popup and later ones join
        // the list.
        if (failedTransactions.empty())
            ConnectionErrorPopup::Open({this, &BattleService::OnRetryFailedTransactions});
        failedTransactions.push_back(transaction);
    }
}

void BattleService::OnRetryFailedTransactions()
{
    // The list is emptied before anything restarts, so a tile that fails again counts as a first
    // failure and opens a new popup.
    for (const auto& failed : std::exchange(failedTransactions, {}))
        BeginTile(failed->RequestData(), failed->OnFinished());
}

} // namespace glimmets
