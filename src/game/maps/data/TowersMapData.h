// A map that is open only while its event's schedule says so.
#pragma once

#include "game/devtools/cheats/CheatItem.h"
#include "game/maps/data/BaseMapData.h"
#include "game/net/services/ScheduledEvent.h"

namespace glimmets
{

class TowersMapData : public BaseMapData
{
public:
    TowersMapData(BaseWorldData& parent, int minLevel, const TowersMapDTO& mapInfo);

    /// Null when it has no schedule, or its tiles cannot be built.
    static std::shared_ptr<TowersMapData> Create(BaseWorldData& parent, int minLevel, const TowersMapDTO& mapInfo);

    /// Every tower of this run, in the order they were built.
    static const std::vector<std::shared_ptr<TowersMapData>>& AllTowerChallenges();
    static void ClearTowerData();
    /// The tower that a developer has forced open, or else the first whose event is running.
    static std::optional<std::string> GetCurrentId();
    /// False while a tower is forced open.
    static bool IsScheduled();

    /// Absent once the event is over for good.
    std::optional<EventStatus> GetScheduleStatus() const;
    bool IsActive() const;
    /// Forcing one tower open opens them all.
    bool IsAvailable() const { return !IsScheduled() || IsActive(); }

#if GLIMMETS_DEVELOPER
    static Cheats::CheatItem::List CheatEventLst();
#endif

private:
    std::shared_ptr<BaseTileData> CreateTile(const TileRefDTO& tileRef) override;

    std::string schedule;
};

namespace ChallengeUtils
{
/// The last tower that is open, or else the one that opens soonest; null when none ever will.
std::shared_ptr<TowersMapData> GetActiveOrNextTowerEvent();
} // namespace ChallengeUtils

} // namespace glimmets
