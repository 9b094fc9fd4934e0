// All that a feature needs to raise an analytics event:
//     using namespace Reporting;
//     Report("item_add", {PlayerStatsZRVObject(), EconZRVObject(), CurrencyZRVObject({id}, {"store"}, {amount})});
#pragma once

#include "game/devtools/analytics/BattleObjects.h"
#include "game/devtools/analytics/EconomyObjects.h"
#include "game/devtools/analytics/GameReportingManager.h"
#include "game/devtools/analytics/PlayerObjects.h"

namespace glimmets::Reporting
{

inline void Report(const std::string& eventName, const std::vector<ZRVObject>& objs = {})
{
    GameReportingManager::Instance().logZRVEvent(eventName, objs);
}

} // namespace glimmets::Reporting
