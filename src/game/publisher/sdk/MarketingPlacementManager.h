// Asks the SDK to show or prepare a marketing placement whenever an event of the placement table is raised.
#pragma once

#include "game/foundation/Singleton.h"

namespace glimmets
{

struct EventArgs;

class MarketingPlacementManager : public Singleton<MarketingPlacementManager>
{
public:
    void Initialize();

private:
    void OnPreloadEvent(const std::string& eventName, const EventArgs* payload);
    void OnPlacementEvent(const std::string& eventName, const EventArgs* payload);
};

} // namespace glimmets
