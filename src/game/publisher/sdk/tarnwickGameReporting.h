// The bridges to the SDK's analytics events and marketing placements.
#pragma once

#include "game/publisher/sdk/TarnwickUtilities.h"

namespace glimmets
{

// Has static members only and holds no data, so no object is needed and nothing is remembered from
// one call to the next.
class tarnwickGameReporting
{
public:
    // `additionalDetails` is the text of a JSON object.
    static bool logCustomEventSerialized(const OptionalText& name, std::int64_t value, std::int64_t level,
                                         const OptionalText& details1, const OptionalText& details2,
                                         const OptionalText& details3, const OptionalText& additionalDetails);
    // Takes the extra details as a map and turns them into the JSON text that
    // logCustomEventSerialized expects, so callers need not build JSON themselves. The bool is the
    // native method's own answer, handed back unchanged.
    static bool logCustomEvent(const OptionalText& name, std::int64_t value, std::int64_t level,
                               const OptionalText& details1, const OptionalText& details2, const OptionalText& details3,
                               const TarnwickUtilities::OptionalMap& additionalDetails);
    // Entries of keys and values belong together by position. The lists must be equally long, or
    // engine::ArgumentError is thrown before the SDK is called; two empty lists are accepted.
    static bool logCustomEvent(const OptionalText& name, std::int64_t value, std::int64_t level,
                               const OptionalText& details1, const OptionalText& details2, const OptionalText& details3,
                               const std::vector<std::string>& keys, const std::vector<std::string>& values);

    // The name is optional for both placement calls and is not checked before it is forwarded.
    static void logCustomPlacement(const OptionalText& placementName);
    static void preloadCustomPlacement(const OptionalText& placementName);

    // The events from here to logKochavaCustomEvent return nothing, so a caller cannot learn from
    // them whether the SDK took the event.
    static void logMainMenuShown();
    static void logRateMenuCanceled();
    static void logOptionsShown();
    static void logPurchaseMainMenuShown();
    static void logPurchaseMainMenuClosed();
    static void logGameHintRequested();
    static void logGameCompleted();
    static void logPurchasePayWallShown(const std::string& paywallID);
    static void logPurchasePayWallClosed(const std::string& paywallID);
    // Start and finish are independent calls. Neither checks levelID or looks for its counterpart,
    // so the game has to send them in the right order and once per attempt.
    static void logLevelStart(const std::string& levelID);
    static void logLevelFinished(const std::string& levelID);
    static void logMiniGameStart(const std::string& miniGameID);
    static void logMiniGameSkipped(const std::string& miniGameID);
    static void logMiniGameFinished(const std::string& miniGameID);
    static void logAchievementEarned(const std::string& achievementID);
    static void logMobileAppTrackingCustomEvent(const std::string& name);
    static void logRewardedVideoSeenWithProvider(const std::string& provider);
    static void logRewardedVideoSeenWithProviderVideoLocation(const std::string& provider,
                                                              const std::string& videoLocation);
    // The button is given as a plain number that is forwarded without a range check.
    static void logIAPbuttontapped(int purchaseButton);
    // Both name and value are needed: the overload with a name alone throws.
    static void logKochavaCustomEvent(const std::string& name, const std::string& value);

    // The SDK has no counterpart for these on this platform; they throw.
    static void logRateMainMenuCanceled();
    static void logStrategyGuideRequested();
    static void logContentGateShown();
    static void logSurveyEvent();
    static void dismissVisiblePlacement();
    static void logKochavaCustomEvent(const std::string& name);
    // Not a faster variant of logCustomEvent: both overloads throw, so code that must log an event
    // has to use logCustomEvent.
    static bool logCustomEventImmediately(const OptionalText& name, std::int64_t value, std::int64_t level,
                                          const OptionalText& details1, const OptionalText& details2,
                                          const OptionalText& details3,
                                          const TarnwickUtilities::OptionalMap& additionalDetails);
    static bool logCustomEventImmediately(const OptionalText& name, std::int64_t value, std::int64_t level,
                                          const OptionalText& details1, const OptionalText& details2,
                                          const OptionalText& details3, const std::vector<std::string>& keys,
                                          const std::vector<std::string>& values);
    // Throws for true and false alike, so it cannot be called as a harmless reset.
    static void setSuppressPlacement(bool suppress);
};

// Shares no state with tarnwickGameReporting and speaks to a different native class.
class tarnwickReporting
{
public:
    // Asks the native side on each call; the text is not cached here.
    static std::string getViveRu();

    // The SDK has no counterpart for these on this platform; they throw.
    static void logEvent(const std::string& eventName);
    static void logEventWithParameters(const std::string& eventName, const TextMap& parameters);
    // Throws before the lists are compared, so their lengths play no part in the error.
    static void logEventWithParameters(const std::string& eventName, const std::vector<std::string>& keys,
                                       const std::vector<std::string>& values);
    static void logSingleFireEvent(const std::string& eventName);
};

} // namespace glimmets
