/*
 * Preloads catalogues of action sets one after another, as a state machine that moves one step
 * with each update call. `BeginPreloadActionSets` lists the catalogues and must come first; an
 * update then starts the load of the current catalogue, polls the running transaction, or ends the
 * preload. `currentCatalogue` and `loadState` carry the progress between calls.
 * `LoadActionSetList` stands apart: it queues a single load on the network manager and leaves the
 * preloaded catalogues alone.
 */
#include "game/publisher/ActionSetManager.h"

#include "game/heroes/tables/HeroEvoUpgradeCostDatabaseItem.h"
#include "game/publisher/LoadActionSetListTransaction.h"

namespace glimmets
{
// Defined here, where `LoadActionSetListTransaction` is a complete type; the header only declares
// it, and the `unique_ptr` member needs the full type to delete it.
ActionSetManager::ActionSetManager() = default;
ActionSetManager::~ActionSetManager() = default;

void ActionSetManager::BeginPreloadActionSets(AmbServer& ambServer)
{
    // The names are compiled once, and a repeated call keeps the list.
    if (actionSetNames.empty())
        actionSetNames.emplace_back(EvolutionCosts, HeroEvoUpgradeCostDatabaseItem::CompileActionSetNames(ambServer));
}

TransactionStatus ActionSetManager::UpdatePreloadActionSets(AmbServer& ambServer)
{
    if (loadState == LoadState::EndLoading)
        return EndLoading();
    if (loadState == LoadState::BeginLoadNextCatalogue)
        BeginLoadNextCatalogue(ambServer);
    else
        UpdateLoadingCatalogue();
    return TransactionStatus::NotFinished;
}

void ActionSetManager::BeginLoadNextCatalogue(AmbServer& ambServer)
{
    if (currentCatalogue == actionSetNames.size())
    {
        loadState = LoadState::EndLoading;
        return;
    }
    const auto& [catalogue, names] = actionSetNames[currentCatalogue];
    if (names.empty())
    {
        // Asking for no names would bring every action set there is.
        actionSetDatas[catalogue].clear();
        ++currentCatalogue;
        return;
    }
    loadActionSetListTransaction = std::make_unique<LoadActionSetListTransaction>(names, ambServer);
    loadActionSetListTransaction->Begin();
    loadState = LoadState::LoadingCatalogue;
}

void ActionSetManager::UpdateLoadingCatalogue()
{
    if (!loadActionSetListTransaction->Update())
        return;
    if (loadActionSetListTransaction->Status() != TransactionStatus::Succeeded)
    {
        // One failed load ends the whole preload, so the catalogues after it are not asked for.
        loadState = LoadState::EndLoading;
        return;
    }
    Catalogue& catalogue = actionSetDatas[actionSetNames[currentCatalogue++].first];
    catalogue.clear();
    for (const ActionSetData& data : loadActionSetListTransaction->Payload().ReceivedActionSetDataList)
        catalogue[data.FullName] = data;
    loadState = LoadState::BeginLoadNextCatalogue;
}

TransactionStatus ActionSetManager::EndLoading()
{
    // Moving the transaction out leaves the member null, so a later preload cannot report this
    // one's status. It is already null when no catalogue had any names, which counts as success.
    const auto last = std::move(loadActionSetListTransaction);
    currentCatalogue = 0;
    loadState = LoadState::BeginLoadNextCatalogue;
    return last ? last->Status() : TransactionStatus::Succeeded;
}

void ActionSetManager::LoadActionSetList(Delegate<void(const LoadActionSetListResponsePayload&)> onFinished,
                                         std::vector<std::string> actionSetNameArray, TransactionFlags flags)
{
    NetworkManager::AddTransaction(std::make_shared<LoadActionSetListTransaction>(std::move(actionSetNameArray),
                                                                                  NetworkManager::DataServer(),
                                                                                  std::move(onFinished)),
                                   flags);
}

} // namespace glimmets
