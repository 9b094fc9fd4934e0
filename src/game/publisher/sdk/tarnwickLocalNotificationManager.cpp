/*
 * Schedules and cancels device notifications by forwarding to one native class, and refuses push
 * operations by throwing. The id returned by scheduling is the link between the calls: the caller
 * must keep it to replace or cancel that notification later, because nothing is stored here.
 */
#include "game/publisher/sdk/tarnwickLocalNotificationManager.h"

#include "game/publisher/sdk/Bridge.h"

namespace glimmets
{
namespace
{

const engine::NativeClass notifications("LocalNotifications");

} // namespace

// The replaced id and the time are neighbours of the same type, so swapping them compiles. The
// time is an absolute one in milliseconds: an hour from now is the current epoch time plus
// 3,600,000, not 3,600,000 itself.
std::int64_t tarnwickLocalNotificationManager::scheduleNotification(const std::string& title,
                                                                    const std::string& content, int iconResourceId,
                                                                    std::int64_t replaceNotificationId,
                                                                    std::int64_t epochTimeInMilliseconds,
                                                                    bool autoDismiss)
{
    return notifications.Call<std::int64_t>("scheduleNotification", title, content, iconResourceId,
                                            replaceNotificationId, epochTimeInMilliseconds, autoDismiss);
}

// Calls the same native name with five arguments and no id to replace; the argument list alone
// selects the native variant.
std::int64_t tarnwickLocalNotificationManager::scheduleNotification(const std::string& title,
                                                                    const std::string& content, int iconResourceId,
                                                                    std::int64_t epochTimeInMilliseconds,
                                                                    bool autoDismiss)
{
    return notifications.Call<std::int64_t>("scheduleNotification", title, content, iconResourceId,
                                            epochTimeInMilliseconds, autoDismiss);
}

void tarnwickLocalNotificationManager::cancelNotification(std::int64_t notificationId)
{
    notifications.Call("cancelNotification", notificationId);
}

void tarnwickPushNotificationManager::registerForPushNotifications()
{
    NotImplemented("tarnwickPushNotificationManager::registerForPushNotifications");
}

void tarnwickPushNotificationManager::setIconBadgeNumber(int)
{
    NotImplemented("tarnwickPushNotificationManager::setIconBadgeNumber");
}

} // namespace glimmets
