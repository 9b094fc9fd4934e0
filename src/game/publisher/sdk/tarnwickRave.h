// The bridge to the player's social account: who is signed in, and the SDK's sign-in and profile screens.
#pragma once

#include <cstdint>
#include <string>

namespace glimmets
{

class tarnwickRave
{
public:
    // Raised when another account becomes the current one.
    static constexpr const char* UserDidLogin = "tarnwickRaveUserDidLogin";

    static bool isRaveInitialized();
    static bool isAuthenticated();
    static std::string currentViveRu();
    // Proves to the servers that the player holds the current account. Never log it.
    static std::string currentAccessToken();
    static bool isCurrentGuest();
    static std::string lastViveRu();
    static bool isLastGuest();
    static std::string currentRaveDisplayName();
    static void changeRaveDisplayName(const std::string& raveDisplayName);

    static void presentSignIn();
    static void presentProfile();
    static void logoutCurrentUser();
    static void performCrossAppLogin();

    // The SDK has no counterpart for these on this platform; they throw.
    static void fetchCurrentAppDataKey();
    static void selectRaveAppDataKey(const std::string& key);
    static void fetchCurrentRaveProfilePicture();
    static bool isCurrentAuthenticated();
    static bool isCurrentPersonalized(const std::string& key);
    static void presentNewsletterSignup();
    static void presentNewsletterSignupWithOrigin(const std::string& origin);
    static void presentProfileWithOrigin(const std::string& origin);
    static void presentSignInWithOrigin(const std::string& origin);
};

} // namespace glimmets
