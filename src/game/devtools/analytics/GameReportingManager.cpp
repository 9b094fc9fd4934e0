/*
 * Merges the objects into one JSON event, measures the text and either hands it to the publisher's
 * SDK or reports its size instead. The menu history and start times kept here feed the objects'
 * constructors.
 */
#include "game/devtools/analytics/GameReportingManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "game/publisher/sdk/tarnwickGameReporting.h"

namespace glimmets::Reporting
{
namespace
{

// Gives the length of each object by its key, which shows which one made the event too long.
ZRVObject DescribeOversized(const std::string& wireName, int length, const std::vector<ZRVObject>& objs)
{
    ZRVObject sizes("children_sizes");
    for (const ZRVObject& obj : objs)
        sizes.Add(obj.Key(), Strings::Utf16Length(obj.Members().Dump()));
    ZRVObject event("event", {{"name", wireName}, {"length", length}});
    event.Add(sizes);
    return event;
}

} // namespace

void GameReportingManager::logZRVEvent(const std::string& eventName, const std::vector<ZRVObject>& objs)
{
    // "Menu.Open" goes out as "menu_open".
    const std::string wireName = Strings::ToLower(Strings::Replace(eventName, ".", "_"));
    ZRVObject event(wireName);
    for (const ZRVObject& obj : objs)
        event.Add(obj);

    const std::string text = event.Members().Dump();
    const int length = Strings::Utf16Length(text);
    // Length is in UTF-16 units: 1200 is still sent, while 1201 calls this method again with the
    // much shorter size report.
    if (length <= MaxEventLength)
    {
        tarnwickGameReporting::logCustomPlacement(wireName);
        tarnwickGameReporting::logCustomEventSerialized({}, 0, 0, wireName, {}, {}, text);
    }
    else
        logZRVEvent("size_limit", {DescribeOversized(wireName, length, objs)});
}

void ZRVMenuReportingManager::AddMenu(std::string menu)
{
    // Dropping the oldest entry first keeps the size fixed: a, b, c becomes b, c, d.
    menuHistory.erase(menuHistory.begin());
    menuHistory.emplace_back(std::move(menu));
}

DateTime ZRVTimestampManager::PushNewTimestamp(const std::string& key)
{
    // Pushing a key again restarts its time; there is one time per key, not a stack.
    return timestamps[key] = Clock::Now();
}

DateTime ZRVTimestampManager::PeekTimestamp(const std::string& key) const
{
    const auto found = timestamps.find(key);
    return found == timestamps.end() ? Clock::Now() : found->second;
}

DateTime ZRVTimestampManager::PopTimestamp(const std::string& key)
{
    const DateTime time = PeekTimestamp(key);
    timestamps.erase(key);
    return time;
}

} // namespace glimmets::Reporting
