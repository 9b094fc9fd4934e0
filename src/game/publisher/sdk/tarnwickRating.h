// The bridge to the SDK's prompt for rating the game.
#pragma once

namespace glimmets
{

class tarnwickRating
{
public:
    static constexpr const char* TARNWICKRATING_NOTIFICATION_RATING_ALERT_OPENED =
        "TARNWICKRATING_NOTIFICATION_RATING_ALERT_OPENED";
    static constexpr const char* TARNWICKRATING_NOTIFICATION_RATING_ALERT_CLOSED =
        "TARNWICKRATING_NOTIFICATION_RATING_ALERT_CLOSED";

    static bool canShowMainMenuRateButton();
    static void mainMenuGiveFeedback();
    static void mainMenuRateApp();
    static void userDidSignificantEvent();
    static void enableRatingsPrompt();
    static void disableRatingsPrompt();
};

} // namespace glimmets
