#include "game/publisher/sdk/tarnwickRave.h"

#include "game/publisher/sdk/Bridge.h"

namespace glimmets
{
namespace
{

const engine::NativeClass account("Account");

} // namespace

bool tarnwickRave::isRaveInitialized()
{
    return account.Call<bool>("isRaveInitialized");
}

bool tarnwickRave::isAuthenticated()
{
    return account.Call<bool>("isAuthenticated");
}

std::string tarnwickRave::currentViveRu()
{
    return account.Call<std::string>("currentViveRu");
}

std::string tarnwickRave::currentAccessToken()
{
    return account.Call<std::string>("currentAccessToken");
}

bool tarnwickRave::isCurrentGuest()
{
    return account.Call<bool>("isCurrentGuest");
}

std::string tarnwickRave::lastViveRu()
{
    return account.Call<std::string>("lastViveRu");
}

bool tarnwickRave::isLastGuest()
{
    return account.Call<bool>("isLastGuest");
}

std::string tarnwickRave::currentRaveDisplayName()
{
    return account.Call<std::string>("currentRaveDisplayName");
}

void tarnwickRave::changeRaveDisplayName(const std::string& raveDisplayName)
{
    account.Call("changeRaveDisplayName", raveDisplayName);
}

void tarnwickRave::presentSignIn()
{
    account.Call("presentSignIn");
}

void tarnwickRave::presentProfile()
{
    account.Call("presentProfile");
}

void tarnwickRave::logoutCurrentUser()
{
    account.Call("logoutCurrentUser");
}

void tarnwickRave::performCrossAppLogin()
{
    account.Call("performCrossAppLogin");
}

void tarnwickRave::fetchCurrentAppDataKey()
{
    NotImplemented("tarnwickRave::fetchCurrentAppDataKey");
}

void tarnwickRave::selectRaveAppDataKey(const std::string&)
{
    NotImplemented("tarnwickRave::selectRaveAppDataKey");
}

void tarnwickRave::fetchCurrentRaveProfilePicture()
{
    NotImplemented("tarnwickRave::fetchCurrentRaveProfilePicture");
}

bool tarnwickRave::isCurrentAuthenticated()
{
    NotImplemented("tarnwickRave::isCurrentAuthenticated");
}

bool tarnwickRave::isCurrentPersonalized(const std::string&)
{
    NotImplemented("tarnwickRave::isCurrentPersonalized");
}

void tarnwickRave::presentNewsletterSignup()
{
    NotImplemented("tarnwickRave::presentNewsletterSignup");
}

void tarnwickRave::presentNewsletterSignupWithOrigin(const std::string&)
{
    NotImplemented("tarnwickRave::presentNewsletterSignupWithOrigin");
}

void tarnwickRave::presentProfileWithOrigin(const std::string&)
{
    NotImplemented("tarnwickRave::presentProfileWithOrigin");
}

void tarnwickRave::presentSignInWithOrigin(const std::string&)
{
    NotImplemented("tarnwickRave::presentSignInWithOrigin");
}

} // namespace glimmets
