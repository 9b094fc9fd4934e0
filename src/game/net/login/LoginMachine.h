#pragma once

#include "game/net/transactions/ITransaction.h"

namespace glimmets
{

class AmbServer;
class GlimmetServer;
class RaveManager;

/// Signs the player in everywhere and loads their data, one transaction after another. After a failure it can be
/// begun again, from the start.
class LoginMachine
{
public:
    enum class EState
    {
        Created,
        WaitingForRaveManager,
        RaveManagerIsReady,
        WaitingForRaveLogin,
        WaitingForGameServerLogin,
        WaitingForGameServerHello,
        WaitingForAmbervaultLogin,
        WaitingForConfigsLoaded,
        WaitingForInventoryLoaded,
        WaitingForPlayerDataLoaded,
        WaitingForActionSetDataLoaded,
        LoginComplete,
        Finished,
    };
    using OnFinishedDelegate = Delegate<void(bool loggedIn)>;

    LoginMachine(RaveManager& rave, AmbServer& ambServer, GlimmetServer& gameServer, OnFinishedDelegate onFinished);

    void Begin();
    void Update();
    void SetState(EState state) { currentState = state; }
    /// The error that the last failed step ended with, if any.
    std::exception_ptr Failure() const { return failure; }

private:
    void BeginNextStep();
    /// Makes ready for the step of the current state. The action sets need no transaction of ours.
    std::unique_ptr<ITransaction> PrepareStep();
    void OnStepEnded(TransactionStatus status);

    EState currentState = EState::Created;
    RaveManager& rave;
    AmbServer& ambServer;
    GlimmetServer& gameServer;
    std::unique_ptr<ITransaction> step;
    OnFinishedDelegate onFinished;
    std::exception_ptr failure;
};

} // namespace glimmets
