// The bridges to the SDK's own manager, its app launcher and its device ids.
#pragma once

#include <cstdint>
#include <string>

namespace glimmets
{

class tarnwickManager
{
public:
    static std::int64_t userID();
    static std::int64_t sessionCount();
    static bool isInitialLaunch();
    static bool isInitialized();
    static void showMoreGames();
    static void showSupport();
    static void showPrivacy();
    static void showTerms();
    static void removeWebBrowser();
    static void showWebBrowser(const std::string& startPage);
    static bool checkForInternetConnection();
    static bool checkForInternetConnectionAndAlert(bool displayAlert);
    static bool startBranding();
    static bool launchSDKByURLScheme(const std::string& urlScheme);

    // The SDK has no counterpart for these on this platform; they throw.
    static void setParentViewController();
    static void setUserID(std::int64_t userId);
    static bool isFirstTime();
    static void stopBranding();
    static void addPauseResumeDelegate();
    static void removePauseResumeDelegate();
    static bool isPaused();
    static bool getDebugDictionary(std::string& dictionary);
    static void setDebugDictionary(const std::string& dictionary);
};

// The SDK cannot launch other apps on this platform: every operation throws.
class tarnwickAppManager
{
public:
    static bool launchApp(const std::string& bundleIdentifier);
    static bool launchAppWithParams(const std::string& bundleIdentifier, const std::string& parameterString);
    static bool isAppInstalled(const std::string& bundleIdentifier);
    static void launchStoreWithApp(const std::string& appID);
    static bool isTarnwickAppInstalled();
    static void launchStoreWithTarnwickApp();
    static bool launchOrInstallTarnwickApp();
    static bool launchTarnwickAppStrategyGuideWithWrappingID(const std::string& wrappingID);
    static bool launchTarnwickAppStrategyGuideWithWrappingIDChapterIndexPageIndex(const std::string& wrappingID,
                                                                                  std::uint32_t chapterIndex,
                                                                                  std::uint32_t pageIndex);
    static bool openReferralURL(const std::string& url);
    static void cancelCurrentReferral();
    static bool launchTarnwickAppWithForum();
    static bool launchTarnwickAppWithForum(const std::string& id);
};

class tarnwickUtils
{
public:
    static std::string tarnwickUDID();
    // Has no counterpart on this platform; it throws.
    static std::string tarnwickIDFV();
};

} // namespace glimmets
