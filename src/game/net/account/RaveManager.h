#pragma once

#include "game/Prelude.h"
#include "game/net/account/AccountDisplayData.h"

namespace glimmets
{

struct GetComparisonDataResponsePayload;

/// The player's social identity, and what a change of it means for their progress: a guest's progress follows them
/// to a fresh account, the player chooses when both have some, and anything else restarts the game.
class RaveManager : public Tracked
{
public:
    bool IsReady() const;
    /// Does not answer while the SDK is not ready.
    void InitialLogin(Delegate<void(bool)> onLoginComplete);
    bool CheckIfLoggedIn();
    void ResetConnection();

    /// Finishes, at start-up, a change of account that the last run left open. A restart never calls back.
    void ResolveAccount(Callback onAccountResolution);
    /// Opens the profile screen of a signed-in player, or else the sign-in screen.
    void ShowRaveLoginOrAccount();
    /// The player's answer to whose progress to keep.
    void OnAccountChosen(const std::string& chosenId);

    /// For an SDK screen that reports its closing, or a sign-up, instead of raising the sign-in notification.
    void RavePopupCallback();
    void RavePopupCallback(bool signUpSucceeded);

    void RegisterListeners();
    void UnRegisterListeners();

    const std::string& UserId() const { return userId; }
    const std::string& Token() const { return token; }
    /// How other players' records name this one.
    std::string ExternalUserId() const { return userId.empty() ? "" : userId + ":raveid"; }

    /// The id whose account was last resolved.
    static std::string LastKnownViveRu();
    /// The guest whose migration the player chose, until it is complete.
    static std::string PendingMigrationAnonViveRu();

private:
    using Comparison = std::optional<GetComparisonDataResponsePayload>;

    void RequestAccessToken();
    void FetchAccessTokenCallback(const std::string& accessToken, const std::string& error);
    void RaveLoginCallback();
    void UpdateTokenPostLogin(bool success);
    void OnCredentialsChanged();
    void OnFetchPlayerData(const Comparison& summary);
    void ShowChooser(const AccountDisplayData& anonymous, const AccountDisplayData& authenticated);
    void OnComparisonCancelled();
    void MigrateAccountData(const std::string& anonymousViveRu, const std::string& authenticatedViveRu);
    void OnMigrationComplete();
    void NotifyAccountResolved();
    void ShowRetryMigration();
    void OnRetryMigration();
    void ShowAppRestart();
    void OnAppRestart();

    std::string userId;
    std::string token;
    bool isLoggedIn = false;
    bool isRaveInitialized = false;
    bool isListening = false;
    Delegate<void(bool)> onLoginComplete;
    Callback onAccountResolution;
};

} // namespace glimmets
