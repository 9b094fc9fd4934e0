/*
 * Owns the server sessions, runs the login, and then sends transactions one after another.
 * AddTransaction makes a transaction active or queues it behind the active one; Update polls the
 * active one, and FinishActiveTransaction either moves on to the next or leaves a failed one in
 * place. A failure left in place holds the queue until Retry, Cancel or the quit handling moves it
 * on. The flags isUIShowing and isFailurePending record that hold, while transactionDesiringUI
 * closes the hub to further transactions. BeginConnect has to succeed first, because transactions
 * are refused until then.
 */
#include "game/net/NetworkManager.h"

#include "engine/core/ThreadPool.h"
#include "game/adverts/AdvertisementService.h"
#include "game/assets/release/VAMService.h"
#include "game/devtools/feedback/FeedbackService.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/HeroUpgradeService.h"
#include "game/heroes/skills/AbilityService.h"
#include "game/items/gear/GearService.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/maps/liberation/LiberationService.h"
#include "game/net/GlimmetServer.h"
#include "game/net/account/PlayerDataService.h"
#include "game/net/account/RaveManager.h"
#include "game/net/login/LoginMachine.h"
#include "game/net/services/BattleService.h"
#include "game/net/services/EventScheduleService.h"
#include "game/net/services/TimeService.h"
#include "game/net/transactions/ErrorAs.h"
#include "game/pachinko/PachinkoService.h"
#include "game/profile/mail/MailboxService.h"
#include "game/profile/name/PlayerProfileService.h"
#include "game/publisher/AmbServer.h"
#include "game/publisher/SavePlayerTransaction.h"
#include "game/publisher/backend/AmbervaultRequestException.h"
#include "game/services/QuarbErrors.h"
#include "game/services/rooms/GlimmetSocketClient.h"
#include "game/social/events/GuildEventService.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/social/leaderboards/LeaderboardService.h"
#include "game/social/pvp/PvpService.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/ConnectionErrorPopup.h"

#include <chrono>
#include <thread>

namespace glimmets
{
namespace
{
RunState<Handle<NetworkManager>> instance;

// What the connection-error dialog says of a failure. Where the server was reached and said no, a lost connection
// would be untrue, and Retry would only be refused again. A full disk is no connection error at all: Retry works once
// the player has made room.
ConnectionErrorPopup::Wording FailureWording(std::exception_ptr failure)
{
    // A full disk can be reported by either server, as a backend code or as a refusal text, so
    // both are checked before the cases that only one of them reports.
    const std::optional<int> backendCode = AmbervaultRequestException::CodeOf(failure);
    const auto refusal = ErrorAs<Quarb::QuarbRequestException>(failure);
    if (backendCode == AmbervaultRequestException::ErrorCode_DiskFull || (refusal && refusal->errorCode == "DiskFull"))
        return {.headerKey = "STORAGE_FULL_TITLE",
                .exclaimKey = "STORAGE_FULL_EXCLAIM",
                .infoKey = "CONNECTION_INFO_DISK_FULL"};
    if (backendCode == AmbervaultRequestException::ErrorCode_TooLarge)
        return {.infoKey = "CONNECTION_INFO_TOO_LARGE"};
    // The server lets one address make a new account each 3 minutes once it has made its first few.
    if (refusal && refusal->errorCode == "TooManyAccounts")
        return {.headerKey = "TOO_MANY_ACCOUNTS_TITLE",
                .exclaimKey = "TOO_MANY_ACCOUNTS_EXCLAIM",
                .infoKey = "CONNECTION_INFO_TOO_MANY_ACCOUNTS"};
    return {};
}
} // namespace

REGISTER_TYPE(NetworkManager, Component);

// Defaulted here and not in the header, because destroying the unique_ptr members needs the
// complete types, which the header only declares.
NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

Handle<NetworkManager> NetworkManager::Instance()
{
    return *instance;
}

bool NetworkManager::IsReady()
{
    // Once set, isLoggedIn is not cleared again, so this stays true for as long as the hub exists.
    return Instance() && Instance()->isLoggedIn;
}

bool NetworkManager::IsBusy()
{
    return Instance() && Instance()->activeTransaction;
}

Handle<GlimmetServer> NetworkManager::GameServer()
{
    return IsReady() ? Instance()->gameServer.get() : nullptr;
}

Handle<RaveManager> NetworkManager::Zozi()
{
    return IsReady() ? Instance()->raveManager.get() : nullptr;
}

Handle<AmbServer> NetworkManager::DataServer()
{
    return IsReady() ? Instance()->dataServer.get() : nullptr;
}

Handle<GlimmetSocketClient> NetworkManager::SocketClient()
{
    return IsReady() ? Instance()->socketClient.get() : nullptr;
}

Handle<TimeService> NetworkManager::ServerTime()
{
    // Service asks only for a hub, not for IsReady, so this and the getters below already answer
    // before login, unlike the four above.
    return Service<TimeService>();
}

Handle<EventScheduleService> NetworkManager::EventSchedule()
{
    return Service<EventScheduleService>();
}

Handle<GlimmetsGuildServer> NetworkManager::GuildsServer()
{
    return Service<GlimmetsGuildServer>();
}

Handle<GuildEventService> NetworkManager::guildEventService()
{
    return Service<GuildEventService>();
}

Handle<LeaderboardService> NetworkManager::leaderboardService()
{
    return Service<LeaderboardService>();
}

Handle<BattleService> NetworkManager::GetBattleService()
{
    return Service<BattleService>();
}

Handle<PlayerProfileService> NetworkManager::playerProfileService()
{
    return Service<PlayerProfileService>();
}

Handle<AdvertisementService> NetworkManager::advertisementService()
{
    return Service<AdvertisementService>();
}

Handle<MailboxService> NetworkManager::mailboxService()
{
    return Service<MailboxService>();
}

Handle<AbilityService> NetworkManager::abilityService()
{
    return Service<AbilityService>();
}

Handle<FeedbackService> NetworkManager::feedbackService()
{
    return Service<FeedbackService>();
}

Handle<PachinkoService> NetworkManager::pachinkoService()
{
    return Service<PachinkoService>();
}

Handle<VAMService> NetworkManager::vamService()
{
    return Service<VAMService>();
}

Handle<LiberationServer::LiberationService> NetworkManager::liberationService()
{
    return Service<LiberationServer::LiberationService>();
}

Handle<GearService> NetworkManager::gearService()
{
    return Service<GearService>();
}

Handle<EvoMaterialService> NetworkManager::evoMaterialService()
{
    return Service<EvoMaterialService>();
}

Handle<PvpService> NetworkManager::pvpService()
{
    return Service<PvpService>();
}

Handle<HeroUpgradeService> NetworkManager::heroUpgradeService()
{
    return Service<HeroUpgradeService>();
}

Handle<PlayerDataService> NetworkManager::playerDataService()
{
    return Service<PlayerDataService>();
}

void NetworkManager::Awake()
{
    raveManager = std::make_unique<RaveManager>();
    gameServer = std::make_unique<GlimmetServer>();
    // Service builds its objects from this handle. GameServer() would not do, as it is empty until
    // login has succeeded.
    session = gameServer.get();
    dataServer = std::make_unique<AmbServer>();
    socketClient = std::make_unique<GlimmetSocketClient>(*gameServer);
    *instance = this;
    KeepAcrossScenes(GetObject());
}

void NetworkManager::OnDestroy()
{
    raveManager->UnRegisterListeners();
}

void NetworkManager::Update()
{
    // The sessions are updated first, so that a reply delivered in this frame is already there
    // when the active transaction is polled below. They also run during login and while a failure
    // holds the queue.
    dataServer->Update();
    gameServer->Update();
    socketClient->Update();
    if (loginMachine)
        return loginMachine->Update();
    // A held transaction has already failed, so polling waits until an answer begins it again. The
    // three service updates at the end pause with it.
    if (isUIShowing || isFailurePending)
        return;

    if (activeTransaction && activeTransaction->Update())
        FinishActiveTransaction();
    EventSchedule()->Update();
    pvpService()->Update();
    GetBattleService()->Update();
}

void NetworkManager::OnApplicationQuit()
{
    // Posted, so that the saves which other quit hooks start are in the queue before the wait begins.
    MainThread::Post([hub = Handle<NetworkManager>(this)] {
        // The hub may be gone by the time the posted call runs.
        if (hub)
            hub->SendQueuedBeforeQuit();
    });
}

void NetworkManager::SendQueuedBeforeQuit()
{
    // A purchase or a reward collected just before the window closed is still on its way, or waits behind another
    // request. The player expects to find it on the next start, so the queue gets a moment to send it; a failure,
    // which would need the player's answer, ends the wait.
    constexpr auto grace = std::chrono::seconds(2);
    // Both runs below share this one deadline: if the first takes 1.5 s, the owed save has at most
    // 0.5 s left.
    const auto deadline = std::chrono::steady_clock::now() + grace;
    // Read before TryHeldFailureAgain, which clears the flag.
    const bool dialogWasShowing = isUIShowing;
    const std::shared_ptr<ITransaction> triedAgain = TryHeldFailureAgain();
    RunQueueUntil(deadline);
    // A save turned away while the queue was held is owed; this is the last chance to make it.
    if (isSaveOwed && !activeTransaction && !loginMachine)
    {
        BackgroundSavePlayer();
        RunQueueUntil(deadline);
    }
    // While its request is unanswered the dialog is still open, and its Retry must still reach it.
    if (dialogWasShowing && triedAgain && activeTransaction == triedAgain)
        isUIShowing = true;
}

void NetworkManager::RunQueueUntil(std::chrono::steady_clock::time_point deadline)
{
    // Each finished transaction starts the next, so the loop works through the whole queue. It
    // ends early when a failure holds the queue, since nobody is there to answer it.
    while (activeTransaction && !loginMachine && !isUIShowing && !isFailurePending &&
           std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // No frames run during this loop, so posted work and the sessions have to be driven by
        // hand, or no reply would ever reach the transaction.
        MainThread::RunPosted();
        dataServer->Update();
        gameServer->Update();
        if (!activeTransaction->Update())
            continue;
        // Leaving before FinishActiveTransaction keeps it from opening a dialog during the quit.
        // The failed transaction stays active.
        if (activeTransaction->Status() == TransactionStatus::Failed && IsUIDesired())
            break;
        FinishActiveTransaction();
    }
}

std::shared_ptr<ITransaction> NetworkManager::TryHeldFailureAgain()
{
    // A request that failed earlier holds the queue, silently or behind the dialog, and with it every save queued
    // since. The connection may well be back by now, so it is sent once more, as Retry would send it.
    if (!activeTransaction || loginMachine || (!isUIShowing && !isFailurePending))
        return nullptr;
    // Both flags must be down before the queue is run, because RunQueueUntil stops at once when
    // either is set.
    isUIShowing = false;
    isFailurePending = false;
    activeTransaction->Begin();
    return activeTransaction;
}

void NetworkManager::BeginConnect(ConnectedDelegate connected)
{
    if (isLoggedIn)
        return connected();
    // A login is already under way, and its first callback stays the one that will be called.
    if (loginMachine)
        return;
    onConnected = std::move(connected);
    loginMachine =
        std::make_unique<LoginMachine>(*raveManager, *dataServer, *gameServer,
                                       LoginMachine::OnFinishedDelegate{this, &NetworkManager::OnLoginFinished});
    loginMachine->Begin();
}

void NetworkManager::OnLoginFinished(bool success)
{
    // The login machine is kept after a failure: the dialog takes its wording from it, and OnRetry
    // begins it again.
    if (!success)
        return ShowErrorDialog();
    Retire(std::move(loginMachine));
    // Set before the callback, so that the callback can already use GameServer() and add
    // transactions.
    isLoggedIn = true;
    onConnected();
}

bool NetworkManager::AcceptsTransactions()
{
    return IsReady() && !Instance()->IsUIDesired();
}

bool NetworkManager::AddTransaction(std::shared_ptr<ITransaction> transaction, TransactionFlags flags)
{
    if (!AcceptsTransactions())
        return false;
    NetworkManager& hub = *Instance();
    if (flags.triggersUI)
    {
        // These are set before StartTransaction, which may finish the transaction or open the
        // dialog at once and reads them on the way. The pointer is copied here because it is moved
        // away below.
        hub.transactionDesiringUI = transaction;
        hub.isCancelOK = flags.canCancelOnFail;
        if (flags.showConnectionWait)
            hub.SetBlockingInput(true);
    }
    hub.StartTransaction(std::move(transaction));
    return true;
}

bool NetworkManager::SaveThenAddTransaction(std::shared_ptr<ITransaction> transaction, TransactionFlags flags)
{
    // The save goes first, so the queue sends it ahead of the request. It has to be a background
    // save: one that wants UI would set transactionDesiringUI, and AddTransaction would then
    // refuse the request.
    BackgroundSavePlayer();
    return AddTransaction(std::move(transaction), flags);
}

void NetworkManager::SavePlayer(Delegate<void(const bool&)> onFinished, bool showConnectionWait)
{
    // Cancel is not asked for, so a failed save started here can only be retried.
    Save(std::move(onFinished), {.triggersUI = true, .showConnectionWait = showConnectionWait});
}

void NetworkManager::BackgroundSavePlayer(Delegate<void(const bool&)> onFinished)
{
    Save(std::move(onFinished), {});
}

void NetworkManager::ForgetOwedSave()
{
    if (const Handle<NetworkManager> hub = Instance())
        hub->isSaveOwed = false;
}

void NetworkManager::Save(Delegate<void(const bool&)> onFinished, TransactionFlags flags)
{
    // A save takes the pending changes with it, so one that would be dropped is never made: the changes wait for the
    // next save, and the hub remembers that one is owed.
    if (!AcceptsTransactions())
    {
        // Before login nothing is recorded as owed. In both cases onFinished is dropped without
        // being called.
        if (IsReady())
            Instance()->isSaveOwed = true;
        return;
    }
    Instance()->isSaveOwed = false;
    AddTransaction(std::make_shared<SavePlayerTransaction>(DataServer(), std::move(onFinished)), flags);
}

void NetworkManager::StartTransaction(std::shared_ptr<ITransaction> transaction)
{
    if (activeTransaction)
    {
        transactionQueue.push_back(std::move(transaction));
        // The newcomer wants UI but is stuck behind an earlier silent failure, so that failure is
        // now shown. For example, save A failed in the background and purchase B is added: the
        // dialog speaks of A without a Cancel, as B is in the queue, and a Retry that succeeds
        // lets B start.
        if (isFailurePending && IsUIDesired())
            ShowErrorDialog();
        return;
    }
    activeTransaction = std::move(transaction);
    // When Begin answers false there is nothing to wait for, and the transaction's status decides
    // at once how it ends.
    if (!activeTransaction->Begin())
        FinishActiveTransaction();
}

void NetworkManager::FinishActiveTransaction()
{
    if (activeTransaction->Status() == TransactionStatus::Failed)
    {
        // This asks whether any pending transaction wants UI, not only the active one. A
        // background save that fails ahead of a waiting purchase therefore opens the dialog, even
        // if it could have been discarded.
        if (IsUIDesired())
            return ShowErrorDialog();
        // A discardable failure falls through to the next transaction, and its DoOnFinished is not
        // called.
        if (!activeTransaction->DiscardOnFailure())
        {
            isFailurePending = true;
            return SetBlockingInput(false);
        }
    }
    else
        NotifyActiveTransaction(TransactionResult::Success);
    StartNextTransaction();
}

void NetworkManager::NotifyActiveTransaction(TransactionResult result)
{
    // Cleared before the callback, so that the callback can add a transaction of its own. The
    // finished one is still active at that point, so the new one joins the queue and is started by
    // StartNextTransaction.
    if (activeTransaction == transactionDesiringUI)
        transactionDesiringUI = nullptr;
    Guarded([&] { activeTransaction->DoOnFinished(result); });
}

void NetworkManager::StartNextTransaction()
{
    // Must be emptied before StartTransaction, which would otherwise put the next transaction back
    // at the end of the queue.
    activeTransaction = nullptr;
    if (transactionQueue.empty())
        return AllFinished();
    std::shared_ptr<ITransaction> next = std::move(transactionQueue.front());
    transactionQueue.pop_front();
    StartTransaction(std::move(next));
}

void NetworkManager::AllFinished()
{
    isCancelOK = false;
    transactionDesiringUI = nullptr;
    isFailurePending = false;
    SetBlockingInput(false);
}

std::string NetworkManager::FailureText() const
{
    return LocalizeUtils::GetString(failureInfoKey);
}

std::string NetworkManager::FailureHeading() const
{
    return LocalizeUtils::GetString(failureHeaderKey) + "\n" + LocalizeUtils::GetString(failureExclaimKey);
}

void NetworkManager::ShowErrorDialog()
{
    isUIShowing = true;
    ConnectionErrorPopup::Wording wording = FailureWording(loginMachine        ? loginMachine->Failure()
                                                           : activeTransaction ? activeTransaction->LastFailure()
                                                                               : nullptr);
    // Copied before the wording is moved into the popup, because FailureText and FailureHeading
    // look the keys up later.
    failureHeaderKey = wording.headerKey;
    failureExclaimKey = wording.exclaimKey;
    failureInfoKey = wording.infoKey;
    ConnectionErrorPopup::Open({this, &NetworkManager::OnRetry},
                               OffersCancel() ? Callback{this, &NetworkManager::OnCancel} : nullptr, !isLoggedIn,
                               std::move(wording));
}

void NetworkManager::ShowHeldFailure()
{
    // A held failure stays pending while its dialog is open, so the second test prevents another
    // dialog on top.
    if (isFailurePending && !isUIShowing)
        ShowErrorDialog();
}

void NetworkManager::OnRetry()
{
    // The exchange lets each dialog be answered once: a second press finds the flag down and does
    // nothing.
    if (!std::exchange(isUIShowing, false))
        return;
    isFailurePending = false;
    if (loginMachine)
        loginMachine->Begin();
    else
        activeTransaction->Begin();
}

void NetworkManager::OnCancel()
{
    // During a failed login there is no active transaction, so this returns before the flag is
    // touched, and Retry still works.
    if (!activeTransaction || !std::exchange(isUIShowing, false))
        return;
    isFailurePending = false;
    // The transaction hears of its failure only here, when the player gives it up; a retry begins
    // it again without a word to its callback.
    NotifyActiveTransaction(TransactionResult::Failure);
    StartNextTransaction();
}

void NetworkManager::SetBlockingInput(bool blocking)
{
    // Repeated calls with the same value stop here, so two requests to block push one blocker, and
    // a single release pops it.
    if (isBlockingInput == blocking)
        return;
    isBlockingInput = blocking;
    if (!MenuManager::Exists())
        return;
    MenuTransition& transition = MenuManager::Instance().Transition();
    blocking ? transition.PushInputBlocker() : transition.PopInputBlocker();
}

} // namespace glimmets
