/*
 * Logs the player in through the Rave SDK and settles what happens to their progress when their id
 * changes. The path runs from the sign-in notification through a token fetch to
 * OnCredentialsChanged, then to a comparison of the two accounts, and ends in a migration, a
 * restart or a plain carry-on. The stored last known id is the old side of that change and userId
 * the new one, so the stored id must not be updated before the matter is settled. A waiting
 * onAccountResolution also marks that the game is still starting up, which changes several of the
 * steps.
 */
#include "game/net/account/RaveManager.h"

#include "engine/io/Preferences.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/net/account/ChooseAccountPopup.h"
#include "game/net/account/PlayerDataService.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/publisher/AmbServer.h"
#include "game/publisher/sdk/NotificationCenter.h"
#include "game/publisher/sdk/tarnwickRave.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/SimpleMessagePopup.h"

namespace glimmets
{
namespace
{

constexpr const char* LastKnownIdKey = "Zozi.LastKnownId";
constexpr const char* PendingMigrationKey = "Zozi.PendingMigrationAnonViveRu";

// Saves at once rather than with later preferences, because the next start decides from these ids
// what is left to finish.
void Remember(const char* key, const std::string& id)
{
    Preferences::SetString(key, id);
    Preferences::Save();
}

void ShowMessage(const char* messageKey, Callback onClosed)
{
    const auto context = std::make_shared<SimpleMessagePopup::Context>();
    // Going back counts as OK, so the player cannot leave the message without the next step in
    // onClosed being taken.
    context->okOnly = context->backMeansOk = true;
    context->okText = LocalizeUtils::GetString("MENU_OK");
    context->title = LocalizeUtils::GetString("RAVE_OPERATION_TITLE");
    context->message = LocalizeUtils::GetString(messageKey);
    context->callback = [onClosed] { onClosed(); };
    if (MenuManager::Exists())
        MenuManager::Instance().Push<SimpleMessagePopup>(context, false);
}

AccountDisplayData ToDisplayData(const std::string& id, const GetComparisonDataResponsePayload& summary)
{
    return {id, summary.Level, summary.HardCurrency, summary.SoftCurrency};
}

// Takes the figures from the data now loaded, whatever id is passed, so it fits only while those
// data still belong to that id. The level is 0 when there is no user.
AccountDisplayData LocalDisplayData(const std::string& id)
{
    const VirtualItemManager& inventory = NetworkManager::DataServer()->Inventory();
    return {.ViveRU = id,
            .PlayerLevel = Game::user() ? Game::user()->GetPlayerLevel() : 0,
            .HardCurrency = inventory.GetAmount("INVENTORY.HARD_CURRENCY"),
            .SoftCurrency = inventory.GetAmount("INVENTORY.CURRENCY")};
}

} // namespace

std::string RaveManager::LastKnownViveRu()
{
    return Preferences::GetString(LastKnownIdKey);
}

std::string RaveManager::PendingMigrationAnonViveRu()
{
    return Preferences::GetString(PendingMigrationKey);
}

bool RaveManager::IsReady() const
{
    return tarnwickRave::isRaveInitialized();
}

// Once the SDK is ready, onComplete is called before this returns, with true if a token has been
// obtained and false if the fetch failed. While it is not ready the callback is merely stored, and
// the next call replaces it.
void RaveManager::InitialLogin(Delegate<void(bool)> onComplete)
{
    onLoginComplete = std::move(onComplete);
    if (!isRaveInitialized)
    {
        isRaveInitialized = tarnwickRave::isRaveInitialized();
        if (!isRaveInitialized)
            return;
        RegisterListeners();
    }
    if (userId.empty())
        userId = tarnwickRave::currentViveRu();
    if (CheckIfLoggedIn())
        std::exchange(onLoginComplete, nullptr)(true);
    else
        RequestAccessToken();
}

// Once a token has been seen the answer stays true, even after RaveLoginCallback clears the token
// for a new user; ResetConnection sets it back.
bool RaveManager::CheckIfLoggedIn()
{
    isLoggedIn = isLoggedIn || !token.empty();
    return isLoggedIn;
}

void RaveManager::ResetConnection()
{
    userId.clear();
    token.clear();
    isLoggedIn = false;
}

// A thrown SDK error becomes text, so success and failure leave by the same callback.
void RaveManager::RequestAccessToken()
{
    std::string accessToken;
    std::string error;
    try
    {
        accessToken = tarnwickRave::currentAccessToken();
    }
    catch (const Error& failure)
    {
        error = failure.what();
    }
    FetchAccessTokenCallback(accessToken, error);
}

void RaveManager::FetchAccessTokenCallback(const std::string& accessToken, const std::string& error)
{
    if (error.empty() && !accessToken.empty())
        token = accessToken;
    // The member is emptied before the call, so a handler that installs its successor during the
    // call does not have it wiped afterwards. A failed fetch leaves an earlier token in place and
    // still reports true.
    std::exchange(onLoginComplete, nullptr)(!token.empty());
}

void RaveManager::RegisterListeners()
{
    // The flag makes repeated calls harmless: one observer is added until UnRegisterListeners
    // removes it.
    if (!std::exchange(isListening, true))
        NotificationCenter::Instance().AddObserver({this, &RaveManager::RaveLoginCallback}, tarnwickRave::UserDidLogin);
}

void RaveManager::UnRegisterListeners()
{
    if (std::exchange(isListening, false))
        NotificationCenter::Instance().RemoveObserver({this, &RaveManager::RaveLoginCallback},
                                                      tarnwickRave::UserDidLogin);
}

void RaveManager::RaveLoginCallback()
{
    const std::string id = tarnwickRave::currentViveRu();
    // A notification for the id already held changes nothing and must not start another
    // comparison.
    if (id == userId)
        return;
    userId = id;
    // The old user's token has to go first, or a failed fetch would count it as success for the
    // new user.
    token.clear();
    onLoginComplete = {this, &RaveManager::UpdateTokenPostLogin};
    RequestAccessToken();
}

// A failure schedules another attempt, whose result comes back here, so the fetch repeats until it
// succeeds.
void RaveManager::UpdateTokenPostLogin(bool success)
{
    if (success)
        return OnCredentialsChanged();
    constexpr float RetryWait = 2;
    NetworkManager::Instance()->InvokeRealtime("RequestAccessToken", RetryWait,
                                               {this, [this] {
                                                    // Another login may have obtained the token during
                                                    // the wait.
                                                    if (!token.empty())
                                                        return;
                                                    onLoginComplete = {this, &RaveManager::UpdateTokenPostLogin};
                                                    RequestAccessToken();
                                                }});
}

void RaveManager::RavePopupCallback()
{
    if (tarnwickRave::currentViveRu() != userId)
        OnCredentialsChanged();
}

void RaveManager::RavePopupCallback(bool signUpSucceeded)
{
    if (signUpSucceeded && LastKnownViveRu() != userId)
        OnCredentialsChanged();
}

void RaveManager::ShowRaveLoginOrAccount()
{
    // Stored before the screen opens, so that after a sign-in has replaced userId the old id can
    // still be found.
    Remember(LastKnownIdKey, userId);
    if (tarnwickRave::isAuthenticated())
        tarnwickRave::presentProfile();
    else
        tarnwickRave::presentSignIn();
}

// A pending migration goes first, since the player has already chosen there. Otherwise, with a
// last known id "A" and a signed-in userId "B", the change is handled as if it had just happened.
// On a first run the last known id is empty, so "B" is simply recorded and the start goes on.
void RaveManager::ResolveAccount(Callback onResolution)
{
    onAccountResolution = std::move(onResolution);
    const std::string lastKnown = LastKnownViveRu();
    if (!PendingMigrationAnonViveRu().empty())
        ShowRetryMigration();
    else if (!lastKnown.empty() && lastKnown != userId && tarnwickRave::isAuthenticated())
        OnCredentialsChanged();
    else
        NotifyAccountResolved();
}

void RaveManager::NotifyAccountResolved()
{
    Remember(LastKnownIdKey, userId);
    std::exchange(onAccountResolution, nullptr)();
}

void RaveManager::OnCredentialsChanged()
{
    // A change to a guest leads straight to a restart; only a signed-in id is compared.
    if (tarnwickRave::isCurrentGuest())
        ShowAppRestart();
    else
        NetworkManager::playerDataService()->GetComparisonDataForAccount(userId,
                                                                         {this, &RaveManager::OnFetchPlayerData});
}

void RaveManager::OnFetchPlayerData(const Comparison& summary)
{
    const std::string lastKnown = LastKnownViveRu();
    if (!summary)
        return OnComparisonCancelled();
    // The new account has no progress to lose, so the old one's moves over without a question.
    if (!summary->AccountExists)
        return MigrateAccountData(lastKnown, userId);

    const AccountDisplayData authenticated = ToDisplayData(userId, *summary);
    // During play the loaded data are still the old account's, which saves a second request.
    if (!onAccountResolution)
        return ShowChooser(LocalDisplayData(lastKnown), authenticated);

    // At start-up the loaded data are already the new account's, so the old one's figures come from the server.
    NetworkManager::playerDataService()->GetComparisonDataForAccount(
        lastKnown, {this, [=, this](const Comparison& old) {
                        // Without data under the old id there is nothing to choose between, so the
                        // new id stands.
                        if (!old)
                            OnComparisonCancelled();
                        else if (!old->AccountExists)
                            NotifyAccountResolved();
                        else
                            ShowChooser(ToDisplayData(lastKnown, *old), authenticated);
                    }});
}

void RaveManager::OnComparisonCancelled()
{
    // The last known id stays as it is, so the next start asks again.
    std::exchange(onAccountResolution, nullptr)();
}

void RaveManager::ShowChooser(const AccountDisplayData& anonymous, const AccountDisplayData& authenticated)
{
    const auto context = std::make_shared<ChooseAccountPopup::Context>();
    context->AnonymousAccountData = anonymous;
    context->AuthenticatedAccountData = authenticated;
    context->OnAccountChosen = {this, &RaveManager::OnAccountChosen};
    if (MenuManager::Exists())
        MenuManager::Instance().Push<ChooseAccountPopup>(context, false);
}

void RaveManager::OnAccountChosen(const std::string& chosenId)
{
    // With last known id "A" and userId "B", choosing "B" needs only a restart to load its data,
    // while choosing "A" moves A's progress into "B".
    if (chosenId != LastKnownViveRu())
        return ShowAppRestart();
    // Written before the request goes out: if the game ends before the reply, ResolveAccount finds
    // the id at the next start and retries.
    Remember(PendingMigrationKey, chosenId);
    MigrateAccountData(chosenId, userId);
}

void RaveManager::MigrateAccountData(const std::string& anonymousViveRu, const std::string& authenticatedViveRu)
{
    NetworkManager::playerDataService()->MigrateAccount(anonymousViveRu, authenticatedViveRu, token,
                                                        {this, &RaveManager::OnMigrationComplete});
}

void RaveManager::OnMigrationComplete()
{
    // Cleared first, or the next start would take the finished migration for an open one.
    Remember(PendingMigrationKey, "");
    // A start-up has loaded the data that the migration has just replaced, and would save them over the kept ones.
    const auto goOn = onAccountResolution ? &RaveManager::OnAppRestart : &RaveManager::NotifyAccountResolved;
    ShowMessage("RAVE_MIGRATION_COMPLETE", {this, goOn});
}

void RaveManager::ShowRetryMigration()
{
    ShowMessage("RAVE_MIGRATION_RETRY", {this, &RaveManager::OnRetryMigration});
}

void RaveManager::OnRetryMigration()
{
    // The guest's id is read from the preferences because the choice was made in an earlier run.
    MigrateAccountData(PendingMigrationAnonViveRu(), userId);
}

void RaveManager::ShowAppRestart()
{
    ShowMessage("RAVE_RESTART_TEXT", {this, &RaveManager::OnAppRestart});
}

void RaveManager::OnAppRestart()
{
    // With the stored id equal to userId, ResolveAccount finds no change after the restart and
    // does not ask again.
    Remember(LastKnownIdKey, userId);
    Game::Restart();
}

} // namespace glimmets
