// A broker starts client services, hands their requests to a server, and hands each message that comes back to the
// services that asked for its type. Services publish what they learn through providers, and only they do.
#pragma once

#include "game/Prelude.h"
#include "game/foundation/Singleton.h"

#include <map>
#include <typeindex>

namespace glimmets
{

namespace ServerBroker
{
/// What a service asks of the server.
struct IServerRequest
{
    virtual ~IServerRequest() = default;
};

/// What the server tells the services, in answer or on its own.
struct IServerMessage
{
    virtual ~IServerMessage() = default;
};

using ServerMessageHandler = Delegate<void(const IServerMessage& message)>;
using ServerMessageHandlerRegistrer = Delegate<void(std::type_index messageType, ServerMessageHandler handler)>;

class IServerSimulator
{
public:
    using Dispatcher = Delegate<void(const IServerMessage& message)>;

    virtual ~IServerSimulator() = default;
    virtual void Initialize(Dispatcher messagesDispatcher) = 0;
    virtual void PushClientRequest(const IServerRequest& request) = 0;
};

class ClientService;

/// The latest value of a record, if any is known.
template <class T>
class LiveDataProvider
{
public:
    using Handler = typename Event<const std::optional<T>&>::Listener;

    virtual ~LiveDataProvider() = default;

    /// Moves a handler from one provider to another, either of which may be null, and answers the new one.
    template <class Provider>
    static Provider* ReplaceAndSubscribe(Provider* oldProvider, Provider* newProvider, const Handler& handler,
                                         bool sendNullDataOnNullProvider)
    {
        if (oldProvider)
            oldProvider->UnsubscribeFromData(handler);
        if (newProvider)
            newProvider->SubscribeToData(handler);
        else if (sendNullDataOnNullProvider)
            handler(std::nullopt);
        return newProvider;
    }

    /// The handler hears the present value at once, absent or not.
    void SubscribeToData(const Handler& handler)
    {
        subscribers += handler;
        handler(latestKnownData);
    }
    void UnsubscribeFromData(const Handler& handler) { subscribers -= handler; }

private:
    friend class ClientService;

    const std::optional<T>& GetData() const { return latestKnownData; }
    void SetData(std::optional<T> newData)
    {
        latestKnownData = std::move(newData);
        NotifyChanges();
    }
    void NotifyChanges() { subscribers(latestKnownData); }

    Event<const std::optional<T>&> subscribers;
    std::optional<T> latestKnownData;
};

class ClientService : public Tracked
{
public:
    using RequestHandler = Delegate<void(const IServerRequest& request)>;

    virtual ~ClientService() = default;

protected:
    virtual void OnStart(const ServerMessageHandlerRegistrer& handlerRegistrer) = 0;

    template <class Message, class Service>
    static void Listen(const ServerMessageHandlerRegistrer& handlerRegistrer, Service* service,
                       void (Service::*handler)(const Message&))
    {
        handlerRegistrer(typeid(Message), {service, [service, handler](const IServerMessage& message) {
                                               (service->*handler)(static_cast<const Message&>(message));
                                           }});
    }

    template <class T>
    static void SetProviderData(LiveDataProvider<T>& provider, std::type_identity_t<std::optional<T>> data)
    {
        provider.SetData(std::move(data));
    }
    template <class T>
    static const std::optional<T>& GetProviderCurrentData(const LiveDataProvider<T>& provider)
    {
        return provider.GetData();
    }

    /// Dropped while the broker has no server.
    RequestHandler SendServerRequest;

private:
    template <class>
    friend class Broker;

    void InternalInitializer(RequestHandler requestHandler, const ServerMessageHandlerRegistrer& handlerRegistrer)
    {
        SendServerRequest = std::move(requestHandler);
        OnStart(handlerRegistrer);
    }
};

/// Call Initialize once on the instance. A message that no service listens for is dropped.
template <class T>
class Broker : public Singleton<T>
{
public:
    void Initialize()
    {
        serverMessageHandlers.clear();
        OnInitialize();
    }

    void RegisterServerMessageHandler(std::type_index type, ServerMessageHandler handler)
    {
        serverMessageHandlers[type] += std::move(handler);
    }

    void IncomingServerMessageDispatcher(const IServerMessage& msg)
    {
        if (const auto found = serverMessageHandlers.find(typeid(msg)); found != serverMessageHandlers.end())
            found->second(msg);
    }

    void UseServerSimulator(IServerSimulator& simulator)
    {
        serverSimulator = &simulator;
        simulator.Initialize({this, &Broker::IncomingServerMessageDispatcher});
    }

    void SendRequestToServer(const IServerRequest& request)
    {
        if (serverSimulator)
            serverSimulator->PushClientRequest(request);
    }

protected:
    virtual void OnInitialize() = 0;

    template <std::derived_from<ClientService> Service, class... Arguments>
    std::unique_ptr<Service> StartService(Arguments&&... arguments)
    {
        auto service = std::make_unique<Service>(std::forward<Arguments>(arguments)...);
        static_cast<ClientService&>(*service).InternalInitializer({this, &Broker::SendRequestToServer},
                                                                  {this, &Broker::RegisterServerMessageHandler});
        return service;
    }

private:
    std::map<std::type_index, Event<const IServerMessage&>> serverMessageHandlers;
    Handle<IServerSimulator> serverSimulator;
};
} // namespace ServerBroker

} // namespace glimmets
