/*
 * Gives the game access to the SDK's session data, its web pages and its connection check, each
 * through a direct call to a native class. Values are fetched anew on each call and not cached, so
 * two reads may differ. The pause, debug and app-launching operations have no native counterpart
 * and throw through NotImplemented, even where the signature promises a bool. Callers therefore
 * cannot use those bools as a test for support.
 */
#include "game/publisher/sdk/tarnwickManager.h"

#include "game/publisher/sdk/Bridge.h"

namespace glimmets
{
namespace
{

// Backs the working methods of tarnwickManager.
const engine::NativeClass manager("Manager");
// Used for the device id alone, which lives in a different native class from the user id.
const engine::NativeClass utilities("Utilities");

} // namespace

// The id can be read but not chosen by the game, since setUserID throws.
std::int64_t tarnwickManager::userID()
{
    return manager.Call<std::int64_t>("userID");
}

std::int64_t tarnwickManager::sessionCount()
{
    return manager.Call<std::int64_t>("sessionCount");
}

// The question to ask about a first launch: the similarly named isFirstTime throws.
bool tarnwickManager::isInitialLaunch()
{
    return manager.Call<bool>("isInitialLaunch");
}

// A plain query. The other methods do not consult it before they call the SDK, so a caller that
// depends on initialisation has to check it first.
bool tarnwickManager::isInitialized()
{
    return manager.Call<bool>("isInitialized");
}

void tarnwickManager::showMoreGames()
{
    manager.Call("showMoreGames");
}

void tarnwickManager::showSupport()
{
    manager.Call("showSupport");
}

void tarnwickManager::showPrivacy()
{
    manager.Call("showPrivacy");
}

void tarnwickManager::showTerms()
{
    manager.Call("showTerms");
}

void tarnwickManager::removeWebBrowser()
{
    manager.Call("removeWebBrowser");
}

// The start page is forwarded as given, without a check of its form. removeWebBrowser is the
// matching call to take the browser away.
void tarnwickManager::showWebBrowser(const std::string& startPage)
{
    manager.Call("showWebBrowser", startPage);
}

bool tarnwickManager::checkForInternetConnection()
{
    return manager.Call<bool>("checkForInternetConnection");
}

// Separate from checkForInternetConnection on the native side too; displayAlert is passed through,
// and any alert is left to the SDK.
bool tarnwickManager::checkForInternetConnectionAndAlert(bool displayAlert)
{
    return manager.Call<bool>("checkForInternetConnectionAndAlert", displayAlert);
}

// Branding can be started but not stopped from here, because stopBranding throws.
bool tarnwickManager::startBranding()
{
    return manager.Call<bool>("startBranding");
}

bool tarnwickManager::launchSDKByURLScheme(const std::string& urlScheme)
{
    return manager.Call<bool>("launchSDKByURLScheme", urlScheme);
}

void tarnwickManager::setParentViewController()
{
    NotImplemented("tarnwickManager::setParentViewController");
}

void tarnwickManager::setUserID(std::int64_t)
{
    NotImplemented("tarnwickManager::setUserID");
}

bool tarnwickManager::isFirstTime()
{
    // A bool method with no return statement: NotImplemented has to leave by exception, here and
    // in the similar methods below, or the result would be undefined.
    NotImplemented("tarnwickManager::isFirstTime");
}

void tarnwickManager::stopBranding()
{
    NotImplemented("tarnwickManager::stopBranding");
}

void tarnwickManager::addPauseResumeDelegate()
{
    NotImplemented("tarnwickManager::addPauseResumeDelegate");
}

void tarnwickManager::removePauseResumeDelegate()
{
    NotImplemented("tarnwickManager::removePauseResumeDelegate");
}

// Throws and does not answer false, so it cannot be polled to learn the pause state.
bool tarnwickManager::isPaused()
{
    NotImplemented("tarnwickManager::isPaused");
}

// The output text is left untouched, because the exception comes before anything could be written
// to it.
bool tarnwickManager::getDebugDictionary(std::string&)
{
    NotImplemented("tarnwickManager::getDebugDictionary");
}

void tarnwickManager::setDebugDictionary(const std::string&)
{
    NotImplemented("tarnwickManager::setDebugDictionary");
}

bool tarnwickAppManager::launchApp(const std::string&)
{
    NotImplemented("tarnwickAppManager::launchApp");
}

bool tarnwickAppManager::launchAppWithParams(const std::string&, const std::string&)
{
    NotImplemented("tarnwickAppManager::launchAppWithParams");
}

// An exception here means that the question cannot be answered, not that the app is absent.
bool tarnwickAppManager::isAppInstalled(const std::string&)
{
    NotImplemented("tarnwickAppManager::isAppInstalled");
}

void tarnwickAppManager::launchStoreWithApp(const std::string&)
{
    NotImplemented("tarnwickAppManager::launchStoreWithApp");
}

bool tarnwickAppManager::isTarnwickAppInstalled()
{
    NotImplemented("tarnwickAppManager::isTarnwickAppInstalled");
}

void tarnwickAppManager::launchStoreWithTarnwickApp()
{
    NotImplemented("tarnwickAppManager::launchStoreWithTarnwickApp");
}

bool tarnwickAppManager::launchOrInstallTarnwickApp()
{
    NotImplemented("tarnwickAppManager::launchOrInstallTarnwickApp");
}

bool tarnwickAppManager::launchTarnwickAppStrategyGuideWithWrappingID(const std::string&)
{
    NotImplemented("tarnwickAppManager::launchTarnwickAppStrategyGuideWithWrappingID");
}

bool tarnwickAppManager::launchTarnwickAppStrategyGuideWithWrappingIDChapterIndexPageIndex(const std::string&,
                                                                                           std::uint32_t, std::uint32_t)
{
    NotImplemented("tarnwickAppManager::launchTarnwickAppStrategyGuideWithWrappingIDChapterIndexPageIndex");
}

bool tarnwickAppManager::openReferralURL(const std::string&)
{
    NotImplemented("tarnwickAppManager::openReferralURL");
}

void tarnwickAppManager::cancelCurrentReferral()
{
    NotImplemented("tarnwickAppManager::cancelCurrentReferral");
}

bool tarnwickAppManager::launchTarnwickAppWithForum()
{
    NotImplemented("tarnwickAppManager::launchTarnwickAppWithForum");
}

// Throws like the overload without an id, so leaving out the id is no way round it.
bool tarnwickAppManager::launchTarnwickAppWithForum(const std::string&)
{
    NotImplemented("tarnwickAppManager::launchTarnwickAppWithForum");
}

// Goes through the Utilities handle, not Manager.
std::string tarnwickUtils::tarnwickUDID()
{
    return utilities.Call<std::string>("tarnwickUDID");
}

std::string tarnwickUtils::tarnwickIDFV()
{
    NotImplemented("tarnwickUtils::tarnwickIDFV");
}

} // namespace glimmets
