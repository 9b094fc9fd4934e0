/*
 * Holds the device's one account and lets the game read and change it through native calls. The
 * constructor loads the stored state or makes a guest. Every later change builds a whole new State
 * and hands it to Store, which writes the file before it replaces the state in memory. A sign-in
 * derives an id and a secret from name and password, asks the server about them, and switches
 * accounts on the main thread only after a yes.
 */
#include "device/SocialAccount.h"

#include "device/AccountSheets.h"
#include "device/DeviceSettings.h"
#include "device/Notifications.h"
#include "device/StoredJson.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Digest.h"
#include "engine/net/Http.h"
#include "engine/platform/NativeBridge.h"

namespace device
{
namespace
{

using namespace engine;
using SignInResult = SocialAccount::SignInResult;

constexpr const char* StateFile = "account.json";
constexpr const char* VerifyPath = "/java06/v1/social/verify";
constexpr std::chrono::seconds VerifyTimeout(15);
constexpr std::size_t IdDigits = 24;
constexpr int TooManyRequests = 429;

// Stands outside the account object because the constructor already asks it.
RunState<std::function<bool()>> pastProgressCheck;

SignInResult ReadVerdict(const HttpResponse& response)
{
    if (!response.error && response.status == TooManyRequests)
        return SignInResult::TooManyTries;
    // A 200 with "valid" false is a wrong password. A 500, or a 200 whose body cannot be parsed,
    // falls through to Unreachable, so a broken reply is not blamed on the player's password.
    try
    {
        if (!response.error && response.status == 200)
            return Json::Parse(response.body).At("valid").AsBool() ? SignInResult::SignedIn
                                                                   : SignInResult::WrongPassword;
    }
    catch (const Error&)
    {
        // Whatever answered, it was not the account service.
    }
    return SignInResult::Unreachable;
}

const NativeExport account("Account", [](NativeMethods& methods) {
    constexpr auto instance = SocialAccount::Instance;
    // The id is empty only while the account file counts as damaged, so the game sees false just
    // then.
    methods.Add("isRaveInitialized", [] { return !SocialAccount::Instance().Id().empty(); });
    methods.Add("currentViveRu", instance, &SocialAccount::Id);
    methods.Add("currentAccessToken", instance, &SocialAccount::AccessToken);
    methods.Add("isAuthenticated", instance, &SocialAccount::IsAuthenticated);
    methods.Add("isCurrentGuest", instance, &SocialAccount::IsGuest);
    methods.Add("lastViveRu", instance, &SocialAccount::LastId);
    methods.Add("isLastGuest", instance, &SocialAccount::WasLastGuest);
    methods.Add("currentRaveDisplayName", instance, &SocialAccount::DisplayName);
    methods.Add("changeRaveDisplayName", instance, &SocialAccount::SetDisplayName);
    methods.Add("logoutCurrentUser", instance, &SocialAccount::SignOut);
    methods.Add("presentSignIn", [] { SignInSheet::Present(); });
    methods.Add("presentProfile", [] { ProfileSheet::Present(); });
});

} // namespace

void SocialAccount::Identity::Describe(Type<Identity>& type)
{
    // These names are the keys in the stored file, so a renamed one would no longer match files
    // already written.
    type.Field("id", &Identity::id);
    type.Field("secret", &Identity::secret);
    type.Field("displayName", &Identity::displayName);
    type.Field("isGuest", &Identity::isGuest);
    type.Field("isNewToStore", &Identity::isNewToStore);
}

void SocialAccount::State::Describe(Type<State>& type)
{
    type.Field("deviceKey", &State::deviceKey);
    type.Field("current", &State::current);
    type.Field("lastId", &State::lastId);
    type.Field("lastWasGuest", &State::lastWasGuest);
}

SocialAccount& SocialAccount::Instance()
{
    static RunState<SocialAccount> instance;
    return *instance;
}

SocialAccount::SocialAccount()
{
    // The callback throws to refuse a copy and assigns `state` only after its check, so a refused
    // copy leaves no trace in memory.
    const TwoCopies found = ReadKeptTwice(StateFile, [this](const Json& json) {
        State stored = FromJson<State>(json);
        // Nothing that the device writes lacks an account.
        if (stored.current.id.empty())
            throw FormatError("The account file names no account");
        state = std::move(stored);
    });
    // Missing files alone mean a first start. They count as a loss only if a check has been set
    // and finds progress; making a guest then would write a new account where the old one might
    // still be restored.
    if (found == TwoCopies::None && *pastProgressCheck && (*pastProgressCheck)())
    {
        // From here on Store refuses every change, until StartAfresh clears this.
        damagedFile = PrivateFile(StateFile);
        Log::Warning(fmt::format("Both copies of the account file '{}' are gone, though saved progress shows that "
                                 "this device has had an account",
                                 damagedFile->string()));
    }
    else if (found == TwoCopies::None)
        Store({Digest::RandomToken(), NewGuest()});
    else if (found == TwoCopies::Unreadable)
    {
        damagedFile = PrivateFile(StateFile);
        Log::Warning(fmt::format("Neither copy of the account file '{}' can be read", damagedFile->string()));
    }
}

void SocialAccount::SetPastProgressCheck(std::function<bool()> holdsProgress)
{
    *pastProgressCheck = std::move(holdsProgress);
}

void SocialAccount::SetDisplayName(const std::string& name)
{
    // The change is made on a copy, so the old name stays current if storing throws.
    State renamed = state;
    renamed.current.displayName = name;
    Store(renamed);
}

void SocialAccount::NoteInStore()
{
    // Once noted, later calls return here and spare the writing of both copies.
    if (!IsNewToStore() || damagedFile)
        return;
    State noted = state;
    noted.current.isNewToStore = false;
    Store(noted);
}

void SocialAccount::StartAfresh()
{
    if (damagedFile)
    {
        // The order matters: the files are moved away before anything new is written, and the mark
        // is cleared before Store, which would throw while it is set. The new guest gets a new
        // device key as well.
        SetAsideKeptTwice(StateFile);
        damagedFile.reset();
        return Store({Digest::RandomToken(), NewGuest()});
    }
    State kept = state;
    kept.current.isNewToStore = true;
    Store(kept);
}

void SocialAccount::SignIn(const std::string& name, const std::string& password, OnSignIn onDone)
{
    // Length is counted after trimming, so " Bob " has 3 units and passes. The password is taken
    // as typed, spaces included.
    const std::string trimmed = Strings::Trim(name);
    if (const int length = Strings::Utf16Length(trimmed); length < MinNameLength || length > MaxNameLength)
        return onDone(SignInResult::BadName);
    if (Strings::Utf16Length(password) < MinPasswordLength)
        return onDone(SignInResult::ShortPassword);

    // Lower case makes "Bob" and "bob" the same account, while the display name keeps the typed
    // form. The id, "u" and 24 digits, also goes into the stretching of the password, so a change
    // to how it is built would lock out existing accounts.
    const std::string id = "u" + Digest::Sha256(Strings::ToLower(trimmed)).substr(0, IdDigits);
    Verify({id, Digest::StretchPassword(password, id), trimmed, false, true}, std::move(onDone));
}

// With a damaged file the empty account counts as a guest too, so this does nothing then instead
// of running into Store's refusal.
void SocialAccount::SignOut()
{
    // A guest's secret exists nowhere else, so a guest is never signed out.
    if (!IsGuest())
        SwitchTo(NewGuest());
}

SocialAccount::Identity SocialAccount::NewGuest()
{
    // The "g" keeps guest ids apart from those derived from names, which begin with "u".
    return {"g" + Digest::RandomToken(IdDigits / 2), Digest::RandomToken(), "Guest", true, true};
}

void SocialAccount::Verify(const Identity& identity, OnSignIn onDone)
{
    // The switch comes before the caller's callback, which therefore already finds the new account
    // current.
    const OnSignIn finish(this, [this, identity, onDone](SignInResult result) {
        if (result == SignInResult::SignedIn)
            SwitchTo(identity);
        onDone(result);
    });
    Http::Send({.url = ServerUrl() + VerifyPath,
                .method = "POST",
                .headers = {{"Content-Type", "application/json"}},
                .body = Json(Json::Object{{"id", identity.id}, {"token", TokenOf(identity)}}).Dump(),
                .replyTimeout = VerifyTimeout},
               {.onComplete = [finish](const HttpResponse& response) {
                   // Only the verdict is worked out in the completion callback. The rest is posted
                   // to the main thread, since `state` has no lock.
                   MainThread::Post([finish, result = ReadVerdict(response)] { finish(result); });
               }});
}

void SocialAccount::SwitchTo(const Identity& identity)
{
    // Signing in to the current account again must not make it its own predecessor in LastId.
    if (identity.id == Id())
        return;
    // Id() and IsGuest() are evaluated before Store replaces the state, so they still describe the
    // account being left. The message is posted last, when the new account is already stored.
    Store({state.deviceKey, identity, Id(), IsGuest()});
    Notifications::Instance().Post("tarnwickRaveUserDidLogin");
}

void SocialAccount::Store(State newState)
{
    if (damagedFile)
        throw InvalidOperationError("The account cannot change while its file is damaged");
    // Writing comes first, so if it throws, the account in memory stays as it was.
    WriteKeptTwice(StateFile, ToJson(newState));
    state = std::move(newState);
}

} // namespace device
