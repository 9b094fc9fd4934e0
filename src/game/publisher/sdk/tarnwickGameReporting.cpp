/*
 * Sends the game's analytics events and placements to the SDK's native classes through
 * string-named bridge calls. Custom events take the longest path: parallel key and value lists
 * become a map, the map becomes JSON text, and the text goes out in one native call that answers
 * with a bool. Apart from getViveRu, which reads a text, the other working methods pass their
 * arguments on unchanged and take no result. Operations that the SDK lacks end in NotImplemented,
 * so a caller gets an exception and not a silently lost event. No order of calls is enforced here.
 */
#include "game/publisher/sdk/tarnwickGameReporting.h"

#include "engine/core/Errors.h"
#include "game/publisher/sdk/Bridge.h"

namespace glimmets
{
namespace
{

// Method names reach this handle as string literals, so the compiler cannot catch a misspelt one;
// a rename has to be made here and in the native class together.
const engine::NativeClass analytics("Analytics");
// Serves tarnwickReporting, whose one working method is getViveRu.
const engine::NativeClass reporting("Reporting");

// Joins two parallel lists by position: keys {"a", "b"} with values {"1", "2"} give a = 1 and b =
// 2. Two empty lists pass the check and give an empty map, not an absent one.
TextMap Pair(const std::vector<std::string>& keys, const std::vector<std::string>& values)
{
    // Has to come before the loop, which is bounded by keys alone: with 2 keys and 1 value,
    // values[1] would read past the end, and with 1 key and 2 values the second value would vanish
    // without notice.
    if (keys.size() != values.size())
        throw engine::ArgumentError("An event needs as many values as keys");
    TextMap map;
    for (std::size_t i = 0; i < keys.size(); ++i)
        map.Add(keys[i], values[i]);
    return map;
}

} // namespace

// The last step of both logCustomEvent overloads. The arguments are positional, so their order and
// types are part of the contract with the native method; value and level share one type, and the
// compiler accepts them swapped.
bool tarnwickGameReporting::logCustomEventSerialized(const OptionalText& name, std::int64_t value, std::int64_t level,
                                                     const OptionalText& details1, const OptionalText& details2,
                                                     const OptionalText& details3,
                                                     const OptionalText& additionalDetails)
{
    return analytics.Call<bool>("logCustomEvent", name, value, level, details1, details2, details3, additionalDetails);
}

bool tarnwickGameReporting::logCustomEvent(const OptionalText& name, std::int64_t value, std::int64_t level,
                                           const OptionalText& details1, const OptionalText& details2,
                                           const OptionalText& details3,
                                           const TarnwickUtilities::OptionalMap& additionalDetails)
{
    // What the converter gives for an absent map is forwarded as it is. No default is put in its
    // place, unlike the product lists in tarnwickPurchase, which fall back to "[]".
    return logCustomEventSerialized(name, value, level, details1, details2, details3,
                                    TarnwickUtilities::ConvertDictionaryOfStringsToJsonString(additionalDetails));
}

bool tarnwickGameReporting::logCustomEvent(const OptionalText& name, std::int64_t value, std::int64_t level,
                                           const OptionalText& details1, const OptionalText& details2,
                                           const OptionalText& details3, const std::vector<std::string>& keys,
                                           const std::vector<std::string>& values)
{
    // Pair runs before the inner call, so lists of different length throw and no event goes out.
    // Its map brings the call to seven arguments, which selects the map overload and not this one,
    // which takes eight.
    return logCustomEvent(name, value, level, details1, details2, details3, Pair(keys, values));
}

void tarnwickGameReporting::logCustomPlacement(const OptionalText& placementName)
{
    analytics.Call("logCustomPlacement", placementName);
}

void tarnwickGameReporting::preloadCustomPlacement(const OptionalText& placementName)
{
    analytics.Call("preloadCustomPlacement", placementName);
}

// This and the menu, hint and completion events below carry no data: the native method name alone
// tells them apart.
void tarnwickGameReporting::logMainMenuShown()
{
    analytics.Call("logMainMenuShown");
}

void tarnwickGameReporting::logRateMenuCanceled()
{
    analytics.Call("logRateMenuCanceled");
}

void tarnwickGameReporting::logOptionsShown()
{
    analytics.Call("logOptionsShown");
}

void tarnwickGameReporting::logPurchaseMainMenuShown()
{
    analytics.Call("logPurchaseMainMenuShown");
}

void tarnwickGameReporting::logPurchaseMainMenuClosed()
{
    analytics.Call("logPurchaseMainMenuClosed");
}

void tarnwickGameReporting::logGameHintRequested()
{
    analytics.Call("logGameHintRequested");
}

void tarnwickGameReporting::logGameCompleted()
{
    analytics.Call("logGameCompleted");
}

// Nothing here ties a close to an earlier show, so callers must use the same paywallID in both if
// the two events are to be matched.
void tarnwickGameReporting::logPurchasePayWallShown(const std::string& paywallID)
{
    analytics.Call("logPurchasePayWallShown", paywallID);
}

void tarnwickGameReporting::logPurchasePayWallClosed(const std::string& paywallID)
{
    analytics.Call("logPurchasePayWallClosed", paywallID);
}

void tarnwickGameReporting::logLevelStart(const std::string& levelID)
{
    analytics.Call("logLevelStart", levelID);
}

void tarnwickGameReporting::logLevelFinished(const std::string& levelID)
{
    analytics.Call("logLevelFinished", levelID);
}

void tarnwickGameReporting::logMiniGameStart(const std::string& miniGameID)
{
    analytics.Call("logMiniGameStart", miniGameID);
}

// Skipping and finishing are separate events, and nothing here stops a caller from sending both
// for one miniGameID.
void tarnwickGameReporting::logMiniGameSkipped(const std::string& miniGameID)
{
    analytics.Call("logMiniGameSkipped", miniGameID);
}

void tarnwickGameReporting::logMiniGameFinished(const std::string& miniGameID)
{
    analytics.Call("logMiniGameFinished", miniGameID);
}

void tarnwickGameReporting::logAchievementEarned(const std::string& achievementID)
{
    analytics.Call("logAchievementEarned", achievementID);
}

void tarnwickGameReporting::logMobileAppTrackingCustomEvent(const std::string& name)
{
    analytics.Call("logMobileAppTrackingCustomEvent", name);
}

void tarnwickGameReporting::logRewardedVideoSeenWithProvider(const std::string& provider)
{
    analytics.Call("logRewardedVideoSeenWithProvider", provider);
}

void tarnwickGameReporting::logRewardedVideoSeenWithProviderVideoLocation(const std::string& provider,
                                                                          const std::string& videoLocation)
{
    // The native name is that of the one-argument call above, without the "VideoLocation" of this
    // method; the extra argument is what sets the two calls apart.
    analytics.Call("logRewardedVideoSeenWithProvider", provider, videoLocation);
}

void tarnwickGameReporting::logIAPbuttontapped(int purchaseButton)
{
    analytics.Call("logIAPbuttontapped", purchaseButton);
}

void tarnwickGameReporting::logKochavaCustomEvent(const std::string& name, const std::string& value)
{
    analytics.Call("logKochavaCustomEvent", name, value);
}

// Differs by one word from logRateMenuCanceled, which does reach the SDK, so the wrong pick
// compiles and then throws.
void tarnwickGameReporting::logRateMainMenuCanceled()
{
    NotImplemented("tarnwickGameReporting::logRateMainMenuCanceled");
}

void tarnwickGameReporting::logStrategyGuideRequested()
{
    NotImplemented("tarnwickGameReporting::logStrategyGuideRequested");
}

void tarnwickGameReporting::logContentGateShown()
{
    NotImplemented("tarnwickGameReporting::logContentGateShown");
}

void tarnwickGameReporting::logSurveyEvent()
{
    NotImplemented("tarnwickGameReporting::logSurveyEvent");
}

void tarnwickGameReporting::dismissVisiblePlacement()
{
    NotImplemented("tarnwickGameReporting::dismissVisiblePlacement");
}

// Leaving out the value in a call to the two-argument overload still compiles, but lands here and
// throws.
void tarnwickGameReporting::logKochavaCustomEvent(const std::string&)
{
    NotImplemented("tarnwickGameReporting::logKochavaCustomEvent");
}

bool tarnwickGameReporting::logCustomEventImmediately(const OptionalText&, std::int64_t, std::int64_t,
                                                      const OptionalText&, const OptionalText&, const OptionalText&,
                                                      const TarnwickUtilities::OptionalMap&)
{
    // No return follows, although the method gives a bool: this relies on NotImplemented never
    // returning, since running off the end would be undefined behaviour.
    NotImplemented("tarnwickGameReporting::logCustomEventImmediately");
}

// The lists are not looked at, so a mismatch in their lengths gives the NotImplemented error and
// not the ArgumentError that Pair throws.
bool tarnwickGameReporting::logCustomEventImmediately(const OptionalText&, std::int64_t, std::int64_t,
                                                      const OptionalText&, const OptionalText&, const OptionalText&,
                                                      const std::vector<std::string>&, const std::vector<std::string>&)
{
    NotImplemented("tarnwickGameReporting::logCustomEventImmediately");
}

void tarnwickGameReporting::setSuppressPlacement(bool)
{
    NotImplemented("tarnwickGameReporting::setSuppressPlacement");
}

std::string tarnwickReporting::getViveRu()
{
    return reporting.Call<std::string>("getViveRu");
}

// Throws for any name. Events that must reach the SDK go through
// tarnwickGameReporting::logCustomEvent instead.
void tarnwickReporting::logEvent(const std::string&)
{
    NotImplemented("tarnwickReporting::logEvent");
}

void tarnwickReporting::logEventWithParameters(const std::string&, const TextMap&)
{
    NotImplemented("tarnwickReporting::logEventWithParameters");
}

void tarnwickReporting::logEventWithParameters(const std::string&, const std::vector<std::string>&,
                                               const std::vector<std::string>&)
{
    NotImplemented("tarnwickReporting::logEventWithParameters");
}

void tarnwickReporting::logSingleFireEvent(const std::string&)
{
    NotImplemented("tarnwickReporting::logSingleFireEvent");
}

} // namespace glimmets
