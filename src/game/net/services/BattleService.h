#pragma once

#include "game/net/NetworkManager.h"
#include "game/net/services/BattleDataTransactions.h"
#include "game/net/services/FinishBattleTransaction.h"

namespace glimmets
{

/// Downloads battle data and reports battle results. Tiles come by the hundred, so they bypass the hub's queue and
/// run side by side; those that fail share one error popup.
class BattleService : public Tracked
{
public:
    template <class T>
    using OnDownloaded = Delegate<void(const std::optional<T>&)>;

    explicit BattleService(Handle<GlimmetServer> gameServer) : gameServer(std::move(gameServer)) {}

    void GetDataVersion(GetDataVersionTransaction::FinishedDelegate onFinished);

    /// `World` is the cache's record of a world.
    template <class World>
    void GetWorldDto(EWorldType worldType, int dataVersion, OnDownloaded<World> onFinished)
    {
        Download<GetWorldDtoTransaction<World>>({{}, dataVersion, worldType, EnumName(worldType)},
                                                std::move(onFinished));
    }

    template <class Map>
    void GetMapDto(EWorldType worldType, std::string mapId, int dataVersion, OnDownloaded<Map> onFinished)
    {
        Download<GetMapDtoTransaction<Map>>({{}, dataVersion, worldType, std::move(mapId)}, std::move(onFinished));
    }

    /// Calls back with the tile's JSON text, only once the request has succeeded.
    void GetTileDto(EWorldType worldType, std::string tileId, int dataVersion, OnDownloaded<std::string> onFinished);

    /// Answers false, and never calls back, while the hub cannot take the request.
    bool FinishBattle(FinishBattleRequest request, FinishBattleTransaction::FinishedDelegate onFinished,
                      FinishBattleTransaction::RequestErrorDelegate onError);

    /// Whether a tile request is in flight. One that failed and waits for the player's Retry is not.
    bool IsActive() const { return !concurrentTransactions.empty(); }
    void Update();
    void OnRetryFailedTransactions();

private:
    using TileTransactions = std::vector<std::shared_ptr<GetTileDtoTransaction>>;

    template <class Transaction>
    void Download(GetBattleDataRequest request, typename Transaction::FinishedDelegate onFinished)
    {
        NetworkManager::AddTransaction(
            std::make_shared<Transaction>(gameServer, std::move(request), std::move(onFinished)), {.triggersUI = true});
    }

    void BeginTile(const GetBattleDataRequest& request, OnDownloaded<std::string> onFinished);
    void OnTileEnded(const std::shared_ptr<GetTileDtoTransaction>& transaction);

    Handle<GlimmetServer> gameServer;
    TileTransactions concurrentTransactions;
    TileTransactions failedTransactions;
};

} // namespace glimmets
