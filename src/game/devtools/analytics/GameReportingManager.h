// Sends analytics events through the publisher's SDK, and keeps the little state that their objects need.
#pragma once

#include "engine/core/DateTime.h"
#include "game/Texts.h"
#include "game/devtools/analytics/ZRVObject.h"
#include "game/foundation/Singleton.h"

namespace glimmets::Reporting
{

class GameReportingManager : public Singleton<GameReportingManager>
{
public:
    /// An event that is too long is replaced by a "size_limit" event about it. Throws when two objects share a key.
    void logZRVEvent(const std::string& eventName, const std::vector<ZRVObject>& objs);

private:
    static constexpr int MaxEventLength = 1200;
};

/// The last menus that were shown.
class ZRVMenuReportingManager : public Singleton<ZRVMenuReportingManager>
{
public:
    static constexpr size_t MaxQueueSize = 3;

    /// Takes the name of the menu's class.
    void AddMenu(std::string menu);
    /// Oldest first; always full, with absent entries at first.
    const std::vector<OptionalText>& MenuHistory() const { return menuHistory; }

private:
    std::vector<OptionalText> menuHistory{MaxQueueSize};
};

/// Start times by name, in local time. One that was never pushed reads as now.
class ZRVTimestampManager : public Singleton<ZRVTimestampManager>
{
public:
    DateTime PushNewTimestamp(const std::string& key);
    DateTime PeekTimestamp(const std::string& key) const;
    DateTime PopTimestamp(const std::string& key);

private:
    std::map<std::string, DateTime> timestamps;
};

} // namespace glimmets::Reporting
