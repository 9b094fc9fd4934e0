/*
 * Registers a handler for each event name in the two lookups of the placement table. When such an
 * event is raised, the handler uses its name to find the placement and passes that to
 * tarnwickGameReporting.
 */
#include "game/publisher/sdk/MarketingPlacementManager.h"

#include "game/data/Database.h"
#include "game/foundation/EventManager.h"
#include "game/publisher/sdk/MarketingPlacementDatabaseItem.h"
#include "game/publisher/sdk/tarnwickGameReporting.h"

namespace glimmets
{
namespace
{

// Fetched at each use and not kept, so the handlers read the item that the database holds at that
// moment.
const MarketingPlacementDatabaseItem& Table()
{
    return Database::Instance().GetItem<MarketingPlacementDatabaseItem>();
}

} // namespace

void MarketingPlacementManager::Initialize()
{
    // Preloads first, so that an event in both tables prepares its placement before showing it.
    for (const std::string& eventName : Table().PreloadEventLookup().Keys())
        EventManager::RegisterToEvent(eventName, {this, &MarketingPlacementManager::OnPreloadEvent});
    for (const std::string& eventName : Table().PlacementEventLookup().Keys())
        EventManager::RegisterToEvent(eventName, {this, &MarketingPlacementManager::OnPlacementEvent});
}

void MarketingPlacementManager::OnPreloadEvent(const std::string& eventName, const EventArgs*)
{
    // The name passed in must be spelled as the table's key is, in lower case, for at() to find
    // it.
    tarnwickGameReporting::preloadCustomPlacement(Table().PreloadEventLookup().at(eventName));
}

void MarketingPlacementManager::OnPlacementEvent(const std::string& eventName, const EventArgs*)
{
    // An event in both tables reaches both handlers, and each reads its own lookup, so the
    // placement prepared and the one shown may differ.
    tarnwickGameReporting::logCustomPlacement(Table().PlacementEventLookup().at(eventName));
}

} // namespace glimmets
