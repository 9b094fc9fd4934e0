// The one WebSocket to the room server. Frames are decoded and matched to a handler on the socket's thread; the
// handlers, and those of the connection's events, run on the main thread during Update.
#pragma once

#include "game/services/CallbackQueue.h"
#include "game/services/LoginRecords.h"
#include "game/services/sync/IWSMessageDispatcher.h"

namespace engine
{
class WebSocket;
}

namespace glimmets::Quarb
{

class SocketClient : public engine::Tracked, public IWSMessageDispatcher
{
public:
    // Also called on the socket's thread, so set it before opening.
    using ClientLoggerCB = std::function<void(const std::string&)>;
    using EventAction = engine::Callback;

    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t KEEP_ALIVE_TIME_THRESHOLD = 15 * TICKS_PER_SECOND;

    SocketClient();
    ~SocketClient() override;

    static bool CanConnectToWebSocket(const LoginPlusAmbervaultResponse& loginData);
    // Makes the connection, once, without opening it. Throws when the login named no address.
    void initWebSocket(const std::string& viveRU, const std::optional<WebSocketInfo>& loginData);
    void open();
    void close();
    void Update() { wsMessageQueue.Process(); }

    // Registering what is registered already throws.
    void RegisterMessageHandler(const std::string& group, const std::string& msgType, MessageHandler handler) override;
    void UnRegisterMessageHandler(const std::string& group, const std::string& msgType) override;
    void RegisterPBMessageHandler(messages::EPBMType type, MessageHandler handler);
    void UnRegisterPBMessageHandler(messages::EPBMType type);
    void RegisterAckCallback(int messageID, engine::Callback callback);
    void UnRegisterAckCallback(int messageID) { ackHandlerMap.erase(messageID); }

    // These and the senders below do nothing before initWebSocket.
    void registerWebSocketOpenHandler(EventAction handler) { Attach(opened, std::move(handler)); }
    void registerWebSocketErrorHandler(EventAction handler) { Attach(failed, std::move(handler)); }
    void registerWebSocketClosedHandler(EventAction handler) { Attach(closed, std::move(handler)); }

    void Send(const std::string& group, const std::string& type, const engine::Json& payload,
              engine::Callback ackCallback = {}) override;
    void SendLogin(const std::string& sessionID, const std::string& sessionKey);
    void SendConnectToRoom();
    void SendPBM(messages::EPBMType msgType, const google::protobuf::Message& pbmMessage) override;
    void SendPBMEnvelope(const messages::EnvelopePBM& envelope) override;
    // Sends a keep-alive when the last one is more than 15 seconds old.
    void TickKeepAlive();

    // These throw before initWebSocket.
    void SendPing(const std::string& pingStr) { SendProbe("ping", pingStr); }
    void SendEcho(const std::string& str) { SendProbe("echo", str); }
    void SendBytes(std::string bytes) override;

    void log(const std::string& msg) const;
    void log(const std::string& prefix, const std::string& msg) const;

    const std::string& ViveRU() const { return viveRU; }
    int ClientID() const { return clientID; }
    engine::WebSocket* GetWebSocket() const { return webSocket.get(); }
    bool NetLogEnabled() const { return netLogEnabled; }
    void SetNetLogEnabled(bool enabled) { netLogEnabled = enabled; }
    void SetLoggerCB(ClientLoggerCB logger) { loggerCB = std::move(logger); }

private:
    void Attach(engine::Event<>& event, EventAction handler);
    void SendProbe(std::string_view type, const std::string& text);
    void OnConnectionEvent(const char* name, engine::Event<>& event);
    void OnTextFrame(const std::string& text);
    void OnBinaryFrame(const std::string& bytes);
    template <class Key>
    void Dispatch(const std::map<Key, MessageHandler>& handlers, const Key& key, std::string payload);
    void onAckMessage(const std::string& payload);
    void onSamplePBM(const std::string& content);

    std::string viveRU;
    std::optional<WebSocketInfo> loginData;
    int clientID;
    CallbackQueue wsMessageQueue;
    std::atomic<bool> netLogEnabled = false;
    ClientLoggerCB loggerCB;
    std::int64_t lastKeepAliveSent = 0;
    std::mutex handlersMutex;
    std::map<std::string, MessageHandler> messageHandlerMap;
    std::map<messages::EPBMType, MessageHandler> protoBufMessageHandlerMap;
    std::map<int, engine::Callback> ackHandlerMap;
    engine::Event<> opened;
    engine::Event<> failed;
    engine::Event<> closed;
    // Last, so that its thread stops before anything it uses is gone.
    std::unique_ptr<engine::WebSocket> webSocket;
};

} // namespace glimmets::Quarb
