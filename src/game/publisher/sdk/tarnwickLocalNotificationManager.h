// The bridges to the notifications that the device shows outside the game.
#pragma once

#include <cstdint>
#include <string>

namespace glimmets
{

class tarnwickLocalNotificationManager
{
public:
    // Both give the id by which the notification can be replaced or cancelled.
    static std::int64_t scheduleNotification(const std::string& title, const std::string& content, int iconResourceId,
                                             std::int64_t replaceNotificationId, std::int64_t epochTimeInMilliseconds,
                                             bool autoDismiss);
    static std::int64_t scheduleNotification(const std::string& title, const std::string& content, int iconResourceId,
                                             std::int64_t epochTimeInMilliseconds, bool autoDismiss);
    static void cancelNotification(std::int64_t notificationId);
};

// This platform has no push notifications: every operation throws.
class tarnwickPushNotificationManager
{
public:
    static void registerForPushNotifications();
    static void setIconBadgeNumber(int badgeNumber);
};

} // namespace glimmets
