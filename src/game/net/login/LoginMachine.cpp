/*
 * Walks through the login steps in the order of the EState values, driven by Update. Each step is
 * a transaction, apart from the preloading of the action sets, which is polled on the server
 * object. Success moves to the next state; failure goes back to Created and tells the listener.
 */
#include "game/net/login/LoginMachine.h"

#include "game/net/account/RaveManager.h"
#include "game/net/login/LoginTransactions.h"

namespace glimmets
{

LoginMachine::LoginMachine(RaveManager& rave, AmbServer& ambServer, GlimmetServer& gameServer,
                           OnFinishedDelegate onFinished)
    : rave(rave), ambServer(ambServer), gameServer(gameServer), onFinished(std::move(onFinished))
{
}

void LoginMachine::Begin()
{
    // A call while a login is under way, or after it has finished, does nothing.
    if (currentState == EState::Created)
        currentState = EState::WaitingForRaveManager;
}

void LoginMachine::Update()
{
    switch (currentState)
    {
    case EState::Created:
    case EState::Finished:
        break;
    case EState::WaitingForRaveManager:
        if (rave.IsReady())
            currentState = EState::RaveManagerIsReady;
        break;
    case EState::RaveManagerIsReady:
        BeginNextStep();
        break;
    case EState::WaitingForActionSetDataLoaded:
        if (const auto status = ambServer.ActionSets().UpdatePreloadActionSets(ambServer);
            status != TransactionStatus::NotFinished)
            OnStepEnded(status);
        break;
    case EState::LoginComplete:
        currentState = EState::Finished;
        onFinished(true);
        break;
    // Covers the states that wait on a transaction, which must exist by now.
    default:
        if (Require(step, "login step").Update())
            OnStepEnded(step->Status());
    }
}

void LoginMachine::BeginNextStep()
{
    // The order of the enum is the order of the login: RaveManagerIsReady is 2, so the first step
    // is 3, WaitingForRaveLogin. A new state must be put in its proper place there.
    currentState = static_cast<EState>(static_cast<int>(currentState) + 1);
    step = PrepareStep();
    // A step that ends at once is dealt with here, as Update would otherwise go on updating it.
    if (step && !step->Begin())
        OnStepEnded(step->Status());
}

std::unique_ptr<ITransaction> LoginMachine::PrepareStep()
{
    switch (currentState)
    {
    case EState::WaitingForRaveLogin:
        rave.ResetConnection();
        return std::make_unique<RaveLoginTransaction>(rave);
    case EState::WaitingForGameServerLogin:
        gameServer.ResetConnection();
        return std::make_unique<GameServerLoginTransaction>(gameServer, rave.UserId(), rave.Token());
    case EState::WaitingForGameServerHello:
        return std::make_unique<GameServerHelloTransaction>(gameServer, gameServer.GetHelloRequestData());
    case EState::WaitingForAmbervaultLogin:
        ambServer.ResetConection();
        return std::make_unique<AmbervaultLoginTransaction>(ambServer, rave.UserId(), rave.Token(),
                                                            gameServer.AmbervaultInfo());
    case EState::WaitingForConfigsLoaded:
        return std::make_unique<LoadConfigsTransaction>(ambServer);
    case EState::WaitingForInventoryLoaded:
        return std::make_unique<LoadInventoryTransaction>(ambServer);
    case EState::WaitingForPlayerDataLoaded:
        return std::make_unique<LoadPlayerDataTransaction>(ambServer);
    case EState::WaitingForActionSetDataLoaded:
        ambServer.ActionSets().BeginPreloadActionSets(ambServer);
        return nullptr;
    default:
        return nullptr;
    }
}

void LoginMachine::OnStepEnded(TransactionStatus status)
{
    // Taken before the step is destroyed. The action sets have no step, so their failure leaves
    // this null.
    failure = step ? step->LastFailure() : nullptr;
    step.reset();
    if (status == TransactionStatus::Succeeded)
        return BeginNextStep();
    // Reset before the listener is told, so that it may call Begin again from within the callback.
    currentState = EState::Created;
    onFinished(false);
}

} // namespace glimmets
