// Keeps the local copy of the battle data at the server's version. The version file is written last, and only for a
// download that is whole, so one that was interrupted or damaged is done again at the next start; so is one of which
// any file has been lost or damaged since.
#pragma once

#include "game/foundation/Singleton.h"
#include "game/maps/cache/LocalBattleDataFiles.h"

namespace glimmets
{

class BattleDataFileCache : public Singleton<BattleDataFileCache>
{
public:
    BattleDataFileCache();

    /// Downloads every record anew unless the versions agree and every cached record reads.
    Routine Init();

    const LocalBattleDataFiles& LocalFiles() const { return localFiles; }
    /// -1 when none is known.
    int LocalVersion() const { return localVersion; }
    /// Whether this run has made a download.
    bool IsInitialized() const { return isInitialized; }

    bool ReadLocalVersion();
    void WriteLocalVersion() const;

private:
    template <class T>
    class CacheTileThreadTask;
    class PendingTiles;

    // Each asks until the answer is usable, with the player's Retry between the tries.
    void DoGetVersionRequestWithErrorRetry(Delegate<void(int)> onFinished);
    void DoGetWorldDtoRequestWithErrorRetry(EWorldType worldType, Delegate<void(const WorldDTO&)> onFinished);
    template <class T>
    void DoGetMapDtoRequestWithErrorRetry(EWorldType worldType, const std::string& mapId,
                                          Delegate<void(const T&)> onFinished);
    void DoGetTileDtoRequestWithErrorRetry(EWorldType worldType, const std::string& tileId,
                                           Delegate<void(const std::string&)> onFinished);

    /// Whether every record that the worlds name is there and reads.
    bool IsWhole() const;
    template <class Map, class Tile>
    bool IsWorldWhole(EWorldType worldType) const;
    Routine FetchServerVersion();
    Routine DownloadEverything();
    template <class Map, class Tile>
    Routine DownloadWorld(EWorldType worldType);
    template <class Map, class Tile>
    Routine DownloadMap(EWorldType worldType, std::string mapId);
    template <class Tile>
    void OnGetTileDtoResponse(const std::string& response, const std::string& tileId, EWorldType worldType);
    void OnWriteFailed(const std::string& id);
    Routine WaitForRetry();
    void OfferRetry(Callback retry);
    void OnRetry();

    std::filesystem::path rootPath;
    std::filesystem::path versionFilePath;
    LocalBattleDataFiles localFiles;
    bool isInitialized = false;
    int localVersion = 0;
    int serverVersion = 0;
    int unansweredTiles = 0;
    bool hasWriteFailed = false;
    /// Shared with the workers, which can outlive a restart.
    std::shared_ptr<PendingTiles> pendingDTOs;
    /// What the one error popup's Retry does.
    std::vector<Callback> retries;
};

} // namespace glimmets
