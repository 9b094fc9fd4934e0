/*
 * Puts the sign-in and profile sheets over the game and passes the player's input on to
 * SocialAccount. Present makes a sheet from its template, unless one is up already. While enabled,
 * a sheet holds the back key, and that key or Close destroys its object. Submit hands over the
 * name and password, and the answer comes back through OnResult, which closes the sheet or shows a
 * complaint.
 */
#include "device/AccountSheets.h"

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace device
{

using namespace engine;

namespace
{
// Looks for the base type and not for the sheet that was asked for, so that a sheet of either kind
// keeps the other from opening on top of it.
void PresentUnlessOneIsUp(const char* path)
{
    if (!Scenes::Find<AccountSheet>())
        Instantiate(Resources::Load<SceneObject>(path));
}

// Gives a localization key. The last case takes every result not named above, even SignedIn, so
// the caller must deal with success first.
const char* ComplaintAbout(SocialAccount::SignInResult result)
{
    using enum SocialAccount::SignInResult;
    return result == BadName         ? "SIGN_IN_BAD_NAME"
           : result == ShortPassword ? "SIGN_IN_SHORT_PASSWORD"
           : result == WrongPassword ? "SIGN_IN_WRONG_PASSWORD"
           : result == TooManyTries  ? "SIGN_IN_TOO_MANY_TRIES"
                                     : "SIGN_IN_UNREACHABLE";
}
} // namespace

REGISTER_TYPE(AccountSheet, Component);
REGISTER_TYPE(SignInSheet, AccountSheet);
REGISTER_TYPE(ProfileSheet, AccountSheet);

void AccountSheet::Describe(Type<AccountSheet>& type)
{
    type.Method("Close", &AccountSheet::Close);
}

void AccountSheet::Close()
{
    Destroy(GetObject());
}

// The sheet lies over the game's screens, which must not take the same back key.
void AccountSheet::OnEnable()
{
    Input::HoldBack(this);
}

// Undoes OnEnable; otherwise the back key would stay held for a sheet that no longer shows.
void AccountSheet::OnDisable()
{
    Input::ReleaseBack(this);
}

void AccountSheet::Update()
{
    if (Input::BackPressed(this))
        Close();
}

void SignInSheet::Describe(Type<SignInSheet>& type)
{
    type.Field("name", &SignInSheet::name);
    type.Field("password", &SignInSheet::password);
    type.Field("status", &SignInSheet::status);
    type.Method("Submit", &SignInSheet::Submit);
}

void SignInSheet::Present()
{
    PresentUnlessOneIsUp("UI/Account/SignInSheet");
}

void SignInSheet::Submit()
{
    // The exchange sets the flag and tests its old value in one step, so a second press during a
    // request sends nothing.
    if (!std::exchange(isWaiting, true))
        SocialAccount::Instance().SignIn(name->Value(), password->Value(), {this, &SignInSheet::OnResult});
}

void SignInSheet::OnResult(SocialAccount::SignInResult result)
{
    // Cleared for failures too, so that the player can correct the input and submit again.
    isWaiting = false;
    if (result == SocialAccount::SignInResult::SignedIn)
        Close();
    else
        status->SetKey(ComplaintAbout(result));
}

void ProfileSheet::Describe(Type<ProfileSheet>& type)
{
    type.Field("name", &ProfileSheet::name);
    type.Method("SignOut", &ProfileSheet::SignOut);
}

void ProfileSheet::Present()
{
    PresentUnlessOneIsUp("UI/Account/ProfileSheet");
}

void ProfileSheet::SignOut()
{
    Close();
    SocialAccount::Instance().SignOut();
}

} // namespace device
