// The steps of the login, in the order in which they run.
#pragma once

#include "game/net/transactions/GameServerTransaction.h"
#include "game/publisher/AmbervaultTransactionBase.h"

namespace glimmets
{

// A forward declaration is enough here, since the class below holds only a reference.
class RaveManager;

/// A sign-in step. Every error is worth another try, and a try that finds the sign-in done sends nothing.
class LoginTransactionBase : public TransactionBase<bool, std::exception>
{
protected:
    using TransactionBase::TransactionBase;

    // Asked at the start of each `DoRequest`; true ends the step as a success without calling the
    // base class.
    virtual bool IsLoggedInAlready() = 0;
    int DoRequest(bool isRetry) override;
    // For steps whose service reports only success or failure. The game server step has its own
    // callback, as its reply carries data to store.
    void OnAnswer(bool success);
};

class RaveLoginTransaction : public LoginTransactionBase
{
public:
    explicit RaveLoginTransaction(RaveManager& rave);

private:
    bool IsLoggedInAlready() override;
    int Request() override;

    // Not owned: the manager has to outlive this step, as `Request` and the login check both use
    // it.
    RaveManager& rave;
};

class GameServerLoginTransaction : public LoginTransactionBase
{
public:
    GameServerLoginTransaction(GlimmetServer& server, std::string userId, std::string token);

private:
    bool IsLoggedInAlready() override { return server.CheckIfLoggedIn(); }
    int Request() override;
    void OnResponse(const std::optional<Quarb::LoginPlusAmbervaultResponse>& reply, std::exception_ptr error);

    GlimmetServer& server;
    // Kept as members, not used up by the first request, because `Request` reads the id and the
    // token again on each try.
    std::string userId;
    std::string token;
};

// The session greeting. Its reply matters for what `OnResponse` does with it, so callers receive
// only a success mark as payload.
class GameServerHelloTransaction
    : public GameServerPostTransactionBase<HelloRequest, HelloResponse, BasicResponsePayload>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "hello/session"; }
    void OnResponse(const HelloResponse& reply) override;
    BasicResponsePayload AdaptResponse(const HelloResponse&) override { return BasicResponsePayload::Success(); }
};

class AmbervaultLoginTransaction : public LoginTransactionBase
{
public:
    AmbervaultLoginTransaction(AmbServer& server, std::string userId, std::string token,
                               Quarb::AmbervaultAccountInfo accountInfo);

private:
    bool IsLoggedInAlready() override { return server.CheckIfLoggedIn(); }
    int Request() override;

    // A plain reference, unlike the `Handle` that the loading steps take, so the server has to
    // outlive this step.
    AmbServer& server;
    std::string userId;
    std::string token;
    // Sent along with the id and token on each try.
    Quarb::AmbervaultAccountInfo accountInfo;
};

class LoadConfigsTransaction : public AmbervaultTransactionBase<bool>
{
public:
    explicit LoadConfigsTransaction(Handle<AmbServer> server);

private:
    int Request() override;
    bool OnLoaded(const std::vector<GameConfiguration>& configs);
};

class LoadInventoryTransaction : public AmbervaultTransactionBase<bool>
{
public:
    explicit LoadInventoryTransaction(Handle<AmbServer> server);

private:
    int Request() override;
    bool OnLoaded(const std::vector<VirtualItem>& items);
};

// Initializes the player data even when the server returns no entries; only string entries are
// then loaded into it.
class LoadPlayerDataTransaction : public AmbervaultTransactionBase<bool>
{
public:
    explicit LoadPlayerDataTransaction(Handle<AmbServer> server);

private:
    int Request() override;
    bool OnLoaded(const GameDataList& values);
};

} // namespace glimmets
