/*
 * Builds the tower maps and answers which of them is open. Create adds each map that builds to a
 * list kept for the run, and the static queries walk that list, asking the event schedule service
 * for a map's status at the time of the call. A forced tower overrides the schedule for
 * GetCurrentId and IsAvailable, while GetActiveOrNextTowerEvent goes by the schedule alone. The
 * list keeps growing with each successful build until ClearTowerData empties it.
 */
#include "game/maps/data/TowersMapData.h"

#include "game/devtools/cheats/Cheat.h"
#include "game/maps/data/Tiles.h"
#include "game/net/NetworkManager.h"
#include "game/net/services/EventScheduleService.h"

namespace glimmets
{
namespace
{

RunState<std::vector<std::shared_ptr<TowersMapData>>> towers;
/// By id, as it outlasts a restart of the game and the maps do not.
RunState<std::optional<std::string>> cheatedEvent;

} // namespace

CHEAT_FOLDER("Test Modes/Active Tower Event", TowersMapData::CheatEventLst);

TowersMapData::TowersMapData(BaseWorldData& parent, int minLevel, const TowersMapDTO& mapInfo)
    : BaseMapData(parent, minLevel, mapInfo), schedule(mapInfo.schedule)
{
}

std::shared_ptr<TowersMapData> TowersMapData::Create(BaseWorldData& parent, int minLevel, const TowersMapDTO& mapInfo)
{
    const auto map = std::make_shared<TowersMapData>(parent, minLevel, mapInfo);
    // A map joins the list only after both checks, so the queries never meet one without a
    // schedule or with tiles that failed to build.
    if (map->schedule.empty() || !map->CreateTiles(mapInfo.tileRefs))
        return nullptr;
    towers->push_back(map);
    return map;
}

std::shared_ptr<BaseTileData> TowersMapData::CreateTile(const TileRefDTO& tileRef)
{
    return TowersTileData::Create(*this, tileRef, false);
}

const std::vector<std::shared_ptr<TowersMapData>>& TowersMapData::AllTowerChallenges()
{
    return *towers;
}

void TowersMapData::ClearTowerData()
{
    towers->clear();
}

std::optional<std::string> TowersMapData::GetCurrentId()
{
    // The forced id is not looked up in the list, so it comes back even if no such tower is
    // loaded.
    if (!IsScheduled())
        return *cheatedEvent;
    const auto open = std::ranges::find_if(*towers, &TowersMapData::IsActive);
    return open == towers->end() ? std::nullopt : std::optional((*open)->Id());
}

bool TowersMapData::IsScheduled()
{
    return !cheatedEvent->has_value();
}

std::optional<EventStatus> TowersMapData::GetScheduleStatus() const
{
    return NetworkManager::EventSchedule()->GetStatus(schedule);
}

bool TowersMapData::IsActive() const
{
    const std::optional<EventStatus> status = GetScheduleStatus();
    return status && status->isActive;
}

#if GLIMMETS_DEVELOPER
Cheats::CheatItem::List TowersMapData::CheatEventLst()
{
    // Both lambdas keep their own copy of `forced`, since they outlive the call. An absent id
    // hands control back to the schedule.
    const auto entry = [](const std::string& name, const std::optional<std::string>& forced) {
        const auto item = std::make_shared<Cheats::CheatItem>(name, true, [forced] { *cheatedEvent = forced; });
        item->SetValueExtractor([forced] { return ToText(*cheatedEvent == forced); });
        return item;
    };
    Cheats::CheatItem::List items{entry("Use Schedule", std::nullopt)};
    for (const auto& tower : *towers)
        items.push_back(entry(tower->Title(), tower->Id()));
    return items;
}
#endif

std::shared_ptr<TowersMapData> ChallengeUtils::GetActiveOrNextTowerEvent()
{
    std::shared_ptr<TowersMapData> best;
    TimeSpan bestTime = TimeSpan::MaxValue();
    for (const auto& tower : *towers)
    {
        const std::optional<EventStatus> status = tower->GetScheduleStatus();
        // Towers opening in 5 hours and then 3 hours lower bestTime to 5 and then 3, so the second
        // wins; on a tie the earlier one stays. An open tower sets bestTime to zero, which shuts
        // out the closed ones after it but not another open one.
        if (!status || (!status->isActive && status->timeToStatusChange >= bestTime))
            continue;
        best = tower;
        bestTime = status->isActive ? TimeSpan::Zero() : status->timeToStatusChange;
    }
    return best;
}

} // namespace glimmets
