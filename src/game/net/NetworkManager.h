#pragma once

#include "game/net/transactions/ITransaction.h"

#include <chrono>

namespace glimmets
{

class AbilityService;
class AdvertisementService;
class AmbServer;
class BattleService;
class EventScheduleService;
class GlimmetServer;
class GlimmetSocketClient;
class EvoMaterialService;
class FeedbackService;
class GearService;
class GlimmetsGuildServer;
class GuildEventService;
class HeroUpgradeService;
class LeaderboardService;
class LoginMachine;
class MailboxService;
class PachinkoService;
class PlayerDataService;
class PlayerProfileService;
class RaveManager;
class PvpService;
class TimeService;
class VAMService;
namespace LiberationServer
{
class LiberationService;
}

/// How a transaction shows itself to the player. The last two mean nothing without the first.
struct TransactionFlags
{
    /// A failure opens the connection-error dialog; otherwise it holds the queue in silence.
    bool triggersUI = false;
    bool showConnectionWait = false;
    bool canCancelOnFail = false;
};

/// The network hub. It owns the sessions and the services, logs in, and then runs transactions one at a time.
/// It lives across scenes until the game restarts.
class NetworkManager : public Component
{
public:
    using ConnectedDelegate = Callback;

    NetworkManager();
    ~NetworkManager() override;

    static Handle<NetworkManager> Instance();
    /// Whether login has succeeded.
    static bool IsReady();
    /// Whether a transaction is active.
    static bool IsBusy();

    // Empty until `IsReady`.
    static Handle<GlimmetServer> GameServer();
    static Handle<RaveManager> Zozi();
    static Handle<AmbServer> DataServer();
    static Handle<GlimmetSocketClient> SocketClient();

    /// The hub's one `S`, a `Tracked` class constructed from a `Handle<GlimmetServer>` (or from nothing) on first
    /// use. Empty without a hub.
    template <class S>
    static Handle<S> Service();

    static Handle<TimeService> ServerTime();
    static Handle<EventScheduleService> EventSchedule();
    static Handle<GlimmetsGuildServer> GuildsServer();
    static Handle<GuildEventService> guildEventService();
    static Handle<LeaderboardService> leaderboardService();
    static Handle<BattleService> GetBattleService();
    static Handle<PlayerDataService> playerDataService();
    static Handle<PlayerProfileService> playerProfileService();
    static Handle<AbilityService> abilityService();
    static Handle<AdvertisementService> advertisementService();
    static Handle<MailboxService> mailboxService();
    static Handle<HeroUpgradeService> heroUpgradeService();
    static Handle<PvpService> pvpService();
    static Handle<GearService> gearService();
    static Handle<EvoMaterialService> evoMaterialService();
    static Handle<FeedbackService> feedbackService();
    static Handle<PachinkoService> pachinkoService();
    static Handle<VAMService> vamService();
    static Handle<LiberationServer::LiberationService> liberationService();

    /// Queues a transaction. Before login, or while one that wants UI is pending, it is dropped without a callback,
    /// and the answer is false.
    static bool AddTransaction(std::shared_ptr<ITransaction> transaction, TransactionFlags flags = {});
    /// For a request that the server judges by what is saved, and whose reply overwrites what is not.
    static bool SaveThenAddTransaction(std::shared_ptr<ITransaction> transaction, TransactionFlags flags);
    /// Sends the changed items and records. When the hub cannot take the save, they wait for the next one.
    static void SavePlayer(Delegate<void(const bool&)> onFinished = {}, bool showConnectionWait = false);
    static void BackgroundSavePlayer(Delegate<void(const bool&)> onFinished = {});
    /// For when the server has wiped the account or copied another over it: the changes that still wait for a save
    /// were made on the account that is gone, so the save owed for them is not made, not even at quit.
    static void ForgetOwedSave();

    /// Logs in, and calls back once that has succeeded.
    void BeginConnect(ConnectedDelegate onConnected);

    bool IsUIDesired() const { return transactionDesiringUI != nullptr; }
    bool IsUIShowing() const { return isUIShowing; }
    bool IsFailurePending() const { return isFailurePending; }
    bool IsBlockingInput() const { return isBlockingInput; }
    bool OffersCancel() const { return isCancelOK && transactionQueue.empty(); }
    /// What the connection-error dialog says of the failure it shows.
    std::string FailureText() const;
    /// The dialog's title and exclamation over that, on two lines.
    std::string FailureHeading() const;

    /// Opens the connection-error dialog for a background failure that holds the queue, if there is one.
    void ShowHeldFailure();

    // The answers of the connection-error dialog.
    void OnRetry();
    void OnCancel();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// Gives what the queue holds a moment to reach the server before the quit aborts every request.
    void OnApplicationQuit() override;

private:
    void SendQueuedBeforeQuit();
    /// Drives the queue with no frames in between, until it runs out, fails, or the time is up.
    void RunQueueUntil(std::chrono::steady_clock::time_point deadline);
    /// Begins again the failed request that holds the queue, if one does, and answers it.
    std::shared_ptr<ITransaction> TryHeldFailureAgain();
    static bool AcceptsTransactions();
    static void Save(Delegate<void(const bool&)> onFinished, TransactionFlags flags);

    void OnLoginFinished(bool success);
    void StartTransaction(std::shared_ptr<ITransaction> transaction);
    void FinishActiveTransaction();
    void NotifyActiveTransaction(TransactionResult result);
    void StartNextTransaction();
    void AllFinished();
    void ShowErrorDialog();
    void SetBlockingInput(bool blocking);

    std::unique_ptr<RaveManager> raveManager;
    std::unique_ptr<GlimmetServer> gameServer;
    Handle<GlimmetServer> session;
    std::unique_ptr<AmbServer> dataServer;
    std::unique_ptr<GlimmetSocketClient> socketClient;
    std::map<std::type_index, std::unique_ptr<Tracked>> services;

    bool isLoggedIn = false;
    std::unique_ptr<LoginMachine> loginMachine;
    ConnectedDelegate onConnected;

    std::deque<std::shared_ptr<ITransaction>> transactionQueue;
    std::shared_ptr<ITransaction> activeTransaction;
    std::shared_ptr<ITransaction> transactionDesiringUI;
    /// The active transaction has failed in the background, and holds the queue.
    bool isFailurePending = false;
    bool isUIShowing = false;
    bool isBlockingInput = false;
    bool isCancelOK = false;
    /// A save was asked for while the hub could not take it; its changes still wait in the inventory and the records.
    bool isSaveOwed = false;
    std::string failureHeaderKey = "CONNECTION_HEADER";
    std::string failureExclaimKey = "CONNECTION_EXCLAIM";
    std::string failureInfoKey = "CONNECTION_INFO";
};

template <class S>
Handle<S> NetworkManager::Service()
{
    const Handle<NetworkManager> hub = Instance();
    if (!hub)
        return {};
    std::unique_ptr<Tracked>& service = hub->services[typeid(S)];
    if (!service)
    {
        if constexpr (std::is_constructible_v<S, Handle<GlimmetServer>>)
            service = std::make_unique<S>(hub->session);
        else
            service = std::make_unique<S>();
    }
    return static_cast<S*>(service.get());
}

} // namespace glimmets
