// Hands the native SDK's notifications to whoever observes their names. It outlasts a restart of the game.
#pragma once

#include "engine/core/Delegate.h"

#include <map>

namespace glimmets
{

using NotificationHandler = engine::Delegate<void(const std::string& arg)>;

// The handlers of one name, in the order they were added. The same one may stand twice.
class NotificationHandlerSet
{
public:
    void AddHandler(NotificationHandler handler);
    // Removes the first equal one.
    void RemoveHandler(const NotificationHandler& handler);
    bool IsEmpty() const { return handlerList.empty(); }
    // A handler that throws is skipped silently.
    void Raise(const std::string& arg) const;

private:
    std::vector<NotificationHandler> handlerList;
};

class NotificationCenter
{
public:
    static constexpr const char* TARNWICK_NOTIFICATION_APP_RESUME = "tarnwick_app_resume";
    static constexpr const char* TARNWICK_NOTIFICATION_APP_PAUSE = "tarnwick_app_pause";
    static constexpr const char* TARNWICK_NOTIFICATION_APP_STOP = "tarnwick_app_stop";

    static NotificationCenter& Instance();

    // The native side hears of a name when it gains its first handler and when it loses its last.
    void AddObserver(NotificationHandler handler, const std::string& notificationName);
    void RemoveObserver(const NotificationHandler& handler, const std::string& notificationName);

    // Takes {"name", "arg"}.
    void HandleNativeMessage(const std::string& message);

private:
    std::map<std::string, NotificationHandlerSet> notificationsByName;
};

} // namespace glimmets
