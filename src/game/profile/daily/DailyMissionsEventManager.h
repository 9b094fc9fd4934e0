#pragma once

#include "game/data/XmlDatabaseItems.h"
#include "game/foundation/Singleton.h"

namespace glimmets
{

class BaseTileData;

/// Which mission each announced event counts for.
class DailyMissionEventDatabaseItem : public FixedXmlDatabaseItem
{
public:
    /// By event name, in lower case.
    const OrderedMap<std::string, std::string>& MissionByEventTable() const { return missionByEvent; }

private:
    void LoadFromXML(const XmlNode& node) override;

    OrderedMap<std::string, std::string> missionByEvent;
};

/// Listens for what the player does, and completes and announces the daily missions that ask for it.
class DailyMissionsEventManager : public Singleton<DailyMissionsEventManager>
{
public:
    void Initialize();
    void OnDailyMissionEvent(const std::string& eventName);
    /// After a won battle has been counted.
    void CallMissionCompleteEvents(const BaseTileData* tileData) const;
};

} // namespace glimmets
