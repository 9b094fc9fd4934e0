#pragma once

#include "game/net/NetworkManager.h"
#include "game/publisher/ActionSetData.h"

namespace glimmets
{

class LoadActionSetListTransaction;

struct LoadActionSetListResponsePayload : TransactionResponsePayloadBase
{
    bool Success = false;
    std::vector<ActionSetData> ReceivedActionSetDataList;
};

/// Loads, as the last step of the login, the action sets that the game's data needs from the start.
class ActionSetManager
{
public:
    /// Action sets by their full name.
    using Catalogue = OrderedMap<std::string, ActionSetData>;

    static constexpr const char* EvolutionCosts = "HeroEvoUpgradeCostDatabaseItem";

    ActionSetManager();
    ~ActionSetManager();

    /// The preloaded catalogues, by the name of the data class that reads each.
    const OrderedMap<std::string, Catalogue>& ActionSetDatas() const { return actionSetDatas; }

    void BeginPreloadActionSets(AmbServer& ambServer);
    /// One step a frame, until the answer is no longer `NotFinished`.
    TransactionStatus UpdatePreloadActionSets(AmbServer& ambServer);

    static void LoadActionSetList(Delegate<void(const LoadActionSetListResponsePayload&)> onFinished,
                                  std::vector<std::string> actionSetNameArray, TransactionFlags flags);

private:
    enum class LoadState
    {
        BeginLoadNextCatalogue,
        LoadingCatalogue,
        EndLoading
    };

    void BeginLoadNextCatalogue(AmbServer& ambServer);
    void UpdateLoadingCatalogue();
    TransactionStatus EndLoading();

    OrderedMap<std::string, Catalogue> actionSetDatas;
    /// Each catalogue with the names of its action sets.
    std::vector<std::pair<std::string, std::vector<std::string>>> actionSetNames;
    size_t currentCatalogue = 0;
    LoadState loadState = LoadState::BeginLoadNextCatalogue;
    std::unique_ptr<LoadActionSetListTransaction> loadActionSetListTransaction;
};

} // namespace glimmets
