/*
 * Brings the battle data on disk up to the server's version. Init compares the two version
 * numbers, and when they differ or a file does not read, it fetches each world, then its maps,
 * then each map's tiles. Requests are awaited in coroutines, while worker tasks parse and write
 * the tiles and report to a shared PendingTiles. Failed requests and failed world or map writes
 * wait for the player's Retry; a failed tile write ends Init without a stored version.
 */
#include "game/maps/cache/BattleDataFileCache.h"

#include "engine/core/Parse.h"
#include "engine/platform/Platform.h"
#include "game/foundation/BackgroundTaskManager.h"
#include "game/foundation/StopwatchManager.h"
#include "game/maps/records/BattleDataJson.h"
#include "game/maps/records/TileRecords.h"
#include "game/net/services/BattleService.h"
#include "game/ui/popups/ConnectionErrorPopup.h"

namespace glimmets
{
namespace
{

constexpr const char* WatchName = "BattleData";

// Ids are checked as soon as an answer arrives, because they later become file names. A world
// without maps passes.
bool HasValidIds(const WorldDTO& world)
{
    return std::ranges::all_of(world.maps, LocalBattleDataFiles::IsValidMapId, &MapRefDTO::mapId);
}

bool HasValidIds(const BaseMapDTO& map)
{
    return std::ranges::all_of(map.tileRefs.Values(), LocalBattleDataFiles::IsValidTileId, &TileRefDTO::tileId);
}

/// Waits for what `ask` delivers to the callback that it is given.
template <class T, class Ask>
Routine Fetch(Ask ask, T* result)
{
    // The answer is held by a shared pointer that the callback copies, so the callback has
    // somewhere valid to write whenever it runs. The optional tells "not answered yet" from any
    // value, including a zero or an empty one.
    const auto answer = std::make_shared<std::optional<T>>();
    ask([answer](const T& value) { *answer = value; });
    co_await Until([&answer] { return answer->has_value(); });
    *result = std::move(**answer);
}

} // namespace

/// The tiles that workers are writing, and why any of them failed.
class BattleDataFileCache::PendingTiles
{
public:
    // Has to run before the tile's task starts, because OnTileCached erases the id that this call
    // put in.
    void Add(const std::string& tileId)
    {
        const std::scoped_lock guard(pendingDTOLock);
        ids.insert(tileId);
    }

    void OnTileCached(const std::string& tileId, const std::optional<std::string>& failure)
    {
        const std::scoped_lock guard(pendingDTOLock);
        // Erases a single entry by iterator. Two maps may name the same tile, and erasing by value
        // would drop both entries when the first write ends, so the count would reach zero with a
        // write still running.
        ids.erase(ids.find(tileId));
        // Recorded under the same lock as the erase, so whoever sees a count of zero also finds
        // every failure.
        if (failure)
            failures.push_back(fmt::format("Cannot cache the tile {}: {}", tileId, *failure));
    }

    size_t pendingDTOCount()
    {
        const std::scoped_lock guard(pendingDTOLock);
        return ids.size();
    }

    // Hands the failures over and leaves the list empty, so the next download starts with none.
    std::vector<std::string> TakeFailures()
    {
        const std::scoped_lock guard(pendingDTOLock);
        return std::exchange(failures, {});
    }

private:
    std::mutex pendingDTOLock;
    std::multiset<std::string> ids;
    std::vector<std::string> failures;
};

// Parses one tile's JSON and writes its file on a worker. It copies localFiles and the pointer to
// PendingTiles, and keeps no reference to the cache itself.
template <class T>
class BattleDataFileCache::CacheTileThreadTask : public ThreadedTask
{
public:
    CacheTileThreadTask(const BattleDataFileCache& cache, std::string json, std::string tileId, EWorldType worldType)
        : json(std::move(json)), tileId(std::move(tileId)), worldType(worldType), localFiles(cache.localFiles),
          pending(cache.pendingDTOs)
    {
    }

private:
    void Execute() override
    {
        std::optional<std::string> failure;
        try
        {
            // The text is read into a T before it is saved, so JSON that does not fit the record
            // type becomes a failure and not a file.
            if (!localFiles.SaveTileDTO(worldType, tileId, ReadBattleData<T>(Json::Parse(json, tileId))))
                failure = "its file cannot be written";
        }
        catch (const std::exception& error)
        {
            failure = error.what();
        }
        // Reached after success and failure alike. If it were skipped, the pending count would
        // never return to zero and DownloadEverything would wait forever.
        pending->OnTileCached(tileId, failure);
    }

    std::string json;
    std::string tileId;
    EWorldType worldType;
    LocalBattleDataFiles localFiles;
    std::shared_ptr<PendingTiles> pending;
};

// versionFilePath and localFiles are built from the member rootPath, so rootPath must stay
// declared before them in the class.
BattleDataFileCache::BattleDataFileCache()
    : rootPath(Platform::DataFolder() / "BattleData"), versionFilePath(rootPath / "version"), localFiles(rootPath),
      pendingDTOs(std::make_shared<PendingTiles>())
{
}

bool BattleDataFileCache::ReadLocalVersion()
{
    try
    {
        // Text that is no number counts as no version, just like a file that cannot be read. As
        // the server's version is accepted only above 0, -1 can never match it.
        localVersion = TryParseInt(Files::ReadText(versionFilePath)).value_or(-1);
    }
    catch (const IoError&)
    {
        localVersion = -1;
    }
    return localVersion != -1;
}

void BattleDataFileCache::WriteLocalVersion() const
{
    try
    {
        // Only versions that the server could have given are stored, so the -1 for "none known"
        // does not reach the file.
        if (localVersion >= 1)
            Files::WriteText(versionFilePath, std::to_string(localVersion));
    }
    catch (const IoError& error)
    {
        Log::Warning(error.what());
    }
}

Routine BattleDataFileCache::Init()
{
    StopwatchManager::Instance().Start(WatchName);
    const bool hasVersion = ReadLocalVersion();
    co_await FetchServerVersion();
    if (hasVersion && localVersion == serverVersion)
    {
        // A file damaged or lost since it was written would fail its map at every start, so the copy is used only
        // when all of it reads.
        if (IsWhole())
            co_return;
        Log::Warning(fmt::format("Some of the battle data in {} cannot be read, so all of it is fetched again",
                                 rootPath.string()));
    }

    // Repeats until the version is the same before and after a download. If the server said 5 at
    // first and says 6 after the download, localVersion is 5, the loop runs again, and it ends
    // once a download begun at 6 is followed by another 6.
    do
    {
        co_await DownloadEverything();
        // DownloadEverything returns only after the last worker has reported, so this list is
        // complete.
        if (const std::vector<std::string> failures = pendingDTOs->TakeFailures(); !failures.empty())
        {
            std::ranges::for_each(failures, Log::Warning);
            // Leaves before the version is stored, so the incomplete copy is not taken for a good
            // one at the next start.
            co_return;
        }
        // The data may have changed on the server meanwhile.
        localVersion = serverVersion;
        co_await FetchServerVersion();
    } while (localVersion != serverVersion);

    WriteLocalVersion();
    isInitialized = true;
    Log::Info(
        fmt::format("BattleData took {0}s to load", StopwatchManager::Instance().StopGetElapsedTime(WatchName, true)));
}

bool BattleDataFileCache::IsWhole() const
{
    return IsWorldWhole<CampaignMapDTO, CampaignTileDTO>(EWorldType::Campaign) &&
           IsWorldWhole<GuildsMapDTO, GuildsTileDTO>(EWorldType::Guilds) &&
           IsWorldWhole<TowersMapDTO, TowersTileDTO>(EWorldType::Towers);
}

// Follows the references down from the world's file to its maps and their tiles, and stops at the
// first record that does not load. Files that no record names are not looked at.
template <class Map, class Tile>
bool BattleDataFileCache::IsWorldWhole(EWorldType worldType) const
{
    const std::optional<WorldDTO> world = localFiles.LoadWorldDTO(worldType);
    if (!world)
        return false;
    for (const MapRefDTO& mapRef : world->maps)
    {
        const std::optional<Map> map = localFiles.LoadMapDTO<Map>(worldType, mapRef.mapId);
        if (!map)
            return false;
        for (const auto& [position, tileRef] : map->tileRefs)
        {
            if (!localFiles.LoadTileDTO<Tile>(worldType, tileRef.tileId))
                return false;
        }
    }
    return true;
}

Routine BattleDataFileCache::FetchServerVersion()
{
    return Fetch([this](auto onFinished) { DoGetVersionRequestWithErrorRetry(onFinished); }, &serverVersion);
}

// Makes one full attempt after another until no world or map write fails. Tile failures do not
// cause a new attempt here; they stay in pendingDTOs for Init to collect.
Routine BattleDataFileCache::DownloadEverything()
{
    for (;;)
    {
        hasWriteFailed = false;
        // The version goes before the data, so that an interruption between the two deletions does
        // not leave a version beside a half-deleted copy.
        LocalBattleDataFiles::DeleteFile(versionFilePath);
        LocalBattleDataFiles::DeleteDirectory(rootPath);
        co_await DownloadWorld<CampaignMapDTO, CampaignTileDTO>(EWorldType::Campaign);
        co_await DownloadWorld<GuildsMapDTO, GuildsTileDTO>(EWorldType::Guilds);
        co_await DownloadWorld<TowersMapDTO, TowersTileDTO>(EWorldType::Towers);
        // Also needed after a failed write: workers may still be writing tiles, and the next round
        // deletes the folder they write to.
        co_await Until([this] { return pendingDTOs->pendingDTOCount() == 0; });
        if (!hasWriteFailed)
            co_return;
        // These failures belong to the attempt being given up. Left in place, they would make Init
        // reject a later attempt that succeeds.
        pendingDTOs->TakeFailures();
        co_await WaitForRetry();
    }
}

template <class Map, class Tile>
Routine BattleDataFileCache::DownloadWorld(EWorldType worldType)
{
    // A failed write in an earlier world makes the whole attempt void, so the remaining worlds are
    // not requested.
    if (hasWriteFailed)
        co_return;
    WorldDTO world;
    co_await Fetch([&](auto onFinished) { DoGetWorldDtoRequestWithErrorRetry(worldType, onFinished); }, &world);
    if (!localFiles.SaveWorldDTO(worldType, world))
        OnWriteFailed(EnumName(worldType));
    for (const MapRefDTO& mapRef : world.maps)
    {
        if (!hasWriteFailed)
            co_await DownloadMap<Map, Tile>(worldType, mapRef.mapId);
    }
}

// Saves one map and requests all its tiles at once, then waits for the answers. mapId is taken by
// value so that the coroutine keeps its own copy while suspended.
template <class Map, class Tile>
Routine BattleDataFileCache::DownloadMap(EWorldType worldType, std::string mapId)
{
    Map map;
    co_await Fetch([&](auto onFinished) { DoGetMapDtoRequestWithErrorRetry<Map>(worldType, mapId, onFinished); }, &map);
    if (!localFiles.SaveMapDTO(worldType, mapId, map))
        co_return OnWriteFailed(mapId);

    for (const auto& [position, tileRef] : map.tileRefs)
    {
        // Counted before the request goes out, so an answer that comes back at once still finds
        // its own count to take off.
        ++unansweredTiles;
        DoGetTileDtoRequestWithErrorRetry(worldType, tileRef.tileId,
                                          {this, [this, tileId = tileRef.tileId, worldType](const std::string& json) {
                                               OnGetTileDtoResponse<Tile>(json, tileId, worldType);
                                           }});
    }
    // Waits for the answers only; the files may still be being written when the next map starts. A
    // tile whose request failed stays counted until a retry brings its text.
    co_await Until([this] { return unansweredTiles == 0; });
}

template <class Tile>
void BattleDataFileCache::OnGetTileDtoResponse(const std::string& response, const std::string& tileId,
                                               EWorldType worldType)
{
    --unansweredTiles;
    // The tile moves from the unanswered count to the pending one, and this must happen before the
    // task starts, as a quick worker could otherwise report an id that is not there yet.
    pendingDTOs->Add(tileId);
    BackgroundTaskManager::Instance().StartThreadedTask(
        std::make_shared<CacheTileThreadTask<Tile>>(*this, response, tileId, worldType));
}

void BattleDataFileCache::OnWriteFailed(const std::string& id)
{
    Log::Warning(fmt::format("Cannot write the battle data of {} to {}", id, rootPath.string()));
    hasWriteFailed = true;
}

// Queues an empty callback just to have the popup shown. OnRetry empties the list, and that ends
// the wait.
Routine BattleDataFileCache::WaitForRetry()
{
    OfferRetry({});
    co_await Until([this] { return retries.empty(); });
}

void BattleDataFileCache::OfferRetry(Callback retry)
{
    retries.push_back(std::move(retry));
    // Only the first entry opens the popup. If five tile requests fail together, one popup opens
    // and its Retry repeats all five.
    if (retries.size() == 1)
        ConnectionErrorPopup::Open({this, &BattleDataFileCache::OnRetry});
}

void BattleDataFileCache::OnRetry()
{
    // The list is emptied before any callback runs. A retry that fails at once can then add itself
    // to the new list and open a new popup, without changing the list being walked.
    for (const Callback& retry : std::exchange(retries, {}))
        retry();
}

void BattleDataFileCache::DoGetVersionRequestWithErrorRetry(Delegate<void(int)> onFinished)
{
    NetworkManager::GetBattleService()->GetDataVersion(
        {this, [=, this](int version) {
             // Zero and negative numbers count as a failed request.
             if (version > 0)
                 return onFinished(version);
             OfferRetry({this, [=, this] { DoGetVersionRequestWithErrorRetry(onFinished); }});
         }});
}

void BattleDataFileCache::DoGetWorldDtoRequestWithErrorRetry(EWorldType worldType,
                                                             Delegate<void(const WorldDTO&)> onFinished)
{
    // Everything is captured by copy, since the answer can come after this method has returned. A
    // world with an unusable id is treated like no answer and offered for retry.
    const auto onAnswer = [=, this](const std::optional<WorldDTO>& world) {
        if (world && HasValidIds(*world))
            return onFinished(*world);
        OfferRetry({this, [=, this] { DoGetWorldDtoRequestWithErrorRetry(worldType, onFinished); }});
    };
    NetworkManager::GetBattleService()->GetWorldDto<WorldDTO>(worldType, localVersion, {this, onAnswer});
}

template <class T>
void BattleDataFileCache::DoGetMapDtoRequestWithErrorRetry(EWorldType worldType, const std::string& mapId,
                                                           Delegate<void(const T&)> onFinished)
{
    // The copy of mapId matters here: the parameter is a reference, and both the answer and a
    // later retry need the id.
    const auto onAnswer = [=, this](const std::optional<T>& map) {
        if (map && HasValidIds(*map))
            return onFinished(*map);
        OfferRetry({this, [=, this] { DoGetMapDtoRequestWithErrorRetry<T>(worldType, mapId, onFinished); }});
    };
    NetworkManager::GetBattleService()->GetMapDto<T>(worldType, mapId, localVersion, {this, onAnswer});
}

void BattleDataFileCache::DoGetTileDtoRequestWithErrorRetry(EWorldType worldType, const std::string& tileId,
                                                            Delegate<void(const std::string&)> onFinished)
{
    // Only the presence of the text is checked. Whether it parses is found out on the worker,
    // where bad JSON becomes a tile failure and not a retry.
    const auto onAnswer = [=, this](const std::optional<std::string>& json) {
        if (json)
            return onFinished(*json);
        OfferRetry({this, [=, this] { DoGetTileDtoRequestWithErrorRetry(worldType, tileId, onFinished); }});
    };
    NetworkManager::GetBattleService()->GetTileDto(worldType, tileId, localVersion, {this, onAnswer});
}

} // namespace glimmets
