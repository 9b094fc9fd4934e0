// A broker starts client services, hands their requests to a server, and hands each message that comes back to the
// services that asked for its type. Services publish what they learn through providers.
#pragma once

#include "game/Prelude.h"
#include "game/foundation/Singleton.h"

#include <any>
#include <map>
#include <typeindex>

namespace glimmets
{

namespace ServerBroker
{
class IServerSimulator
{
public:
    using Dispatcher = Delegate<void(const std::any& message)>;

    virtual ~IServerSimulator() = default;
    virtual void Initialize(Dispatcher messagesDispatcher) = 0;
    virtual void PushClientRequest(const std::any& request) = 0;
};

class Broker
{
public:
    template <class Message>
    void RegisterServerMessageHandler(Delegate<void(const Message&)> handler)
    {
        serverMessageHandlers[typeid(Message)] +=
            [handler](const std::any& message) { handler(std::any_cast<const Message&>(message)); };
    }

    /// A message that nobody asked for is dropped.
    void IncomingServerMessageDispatcher(const std::any& message) { serverMessageHandlers[message.type()](message); }

    /// Dropped while there is no server.
    void SendRequestToServer(const std::any& request) const
    {
        if (serverSimulator)
            serverSimulator->PushClientRequest(request);
    }

protected:
    Handle<IServerSimulator> serverSimulator;

private:
    std::map<std::type_index, Event<const std::any&>> serverMessageHandlers;
};

/// The latest value of a record, if any is known.
template <class T>
class LiveDataProvider
{
public:
    using Handler = typename Event<const std::optional<T>&>::Listener;

    /// Moves a handler from one provider to another, either of which may be null, and answers the new one.
    static LiveDataProvider* ReplaceAndSubscribe(LiveDataProvider* oldProvider, LiveDataProvider* newProvider,
                                                 const Handler& handler, bool sendNullDataOnNullProvider)
    {
        if (oldProvider)
            oldProvider->UnsubscribeFromData(handler);
        if (newProvider)
            newProvider->SubscribeToData(handler);
        else if (sendNullDataOnNullProvider)
            handler(std::nullopt);
        return newProvider;
    }

    /// The handler hears the present value at once.
    void SubscribeToData(const Handler& handler)
    {
        subscribers += handler;
        handler(latestKnownData);
    }
    void UnsubscribeFromData(const Handler& handler) { subscribers -= handler; }

    const std::optional<T>& GetData() const { return latestKnownData; }
    /// For the service that owns it.
    void SetData(std::optional<T> newData)
    {
        latestKnownData = std::move(newData);
        subscribers(latestKnownData);
    }

private:
    Event<const std::optional<T>&> subscribers;
    std::optional<T> latestKnownData;
};
} // namespace ServerBroker

} // namespace glimmets
