/*
 * Runs the room connection. Outgoing JSON text and protobuf envelopes go straight to the socket,
 * while an incoming frame is parsed and matched to a registered handler on the socket's thread,
 * then queued until Update processes it. initWebSocket has to come first, then the connection
 * event handlers, then open. For acknowledged messages, Send stores a callback under the message
 * id, and the incoming ack frame finds, runs and removes it.
 */
#include "game/services/rooms/SocketClient.h"

#include "RoomMessages.pb.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/io/Bytes.h"
#include "engine/net/WebSocket.h"
#include "game/services/rooms/PBMUtil.h"
#include "game/services/rooms/WSMessage.h"

namespace glimmets::Quarb
{
namespace
{

using namespace engine;
using namespace ProtobufMessages;

constexpr const char* AlreadyRegistered = "Message handler already registered for message: ";

RunState<int> nextClientID;

} // namespace

SocketClient::SocketClient() : clientID((*nextClientID)++) {}

// Defined here, where WebSocket is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
SocketClient::~SocketClient() = default;

bool SocketClient::CanConnectToWebSocket(const LoginPlusAmbervaultResponse& loginData)
{
    return loginData.webSocketInfo && !loginData.webSocketInfo->socketURL.value_or("").empty();
}

void SocketClient::initWebSocket(const std::string& userId, const std::optional<WebSocketInfo>& info)
{
    viveRU = userId;
    loginData = info;
    if (!loginData || !loginData->socketURL)
        throw InvalidOperationError("Server does not provide websocket connection info");
    // A second call still replaces the user id and login data above, but returns here, before the
    // registrations below, which throw for keys already taken.
    if (webSocket)
        return log("'WebSocket' object already created; will not be re-constructed");

    log("Connecting to " + *loginData->socketURL + "...");
    webSocket = std::make_unique<WebSocket>(
        *loginData->socketURL,
        WebSocket::Handlers{.opened = [this] { OnConnectionEvent("websocket_Opened", opened); },
                            .error = [this](const std::string&) { OnConnectionEvent("websocket_Error", failed); },
                            .closed = [this] { OnConnectionEvent("websocket_Closed", closed); },
                            .text = [this](const std::string& text) { OnTextFrame(text); },
                            .binary = [this](const std::string& bytes) { OnBinaryFrame(bytes); }});
    RegisterMessageHandler("ack", "ack", {this, &SocketClient::onAckMessage});
    RegisterPBMessageHandler(messages::SAMPLE, {this, &SocketClient::onSamplePBM});
}

void SocketClient::open()
{
    Require(webSocket, "WebSocket").Open();
}

void SocketClient::close()
{
    if (webSocket)
        webSocket->Close();
}

// emplace never overwrites, so on a duplicate the first handler stays and the caller gets the
// exception. The key for group "ack" and type "ack" is "ack:ack".
void SocketClient::RegisterMessageHandler(const std::string& group, const std::string& msgType, MessageHandler handler)
{
    const std::string key = WSResponse::MakeMessageKey(group, msgType);
    const std::lock_guard lock(handlersMutex);
    if (!messageHandlerMap.emplace(key, std::move(handler)).second)
        throw InvalidOperationError(AlreadyRegistered + key);
}

// Erasing an unknown key does nothing. Calls that Dispatch has already queued still run, as they
// hold their own copy of the handler.
void SocketClient::UnRegisterMessageHandler(const std::string& group, const std::string& msgType)
{
    const std::lock_guard lock(handlersMutex);
    messageHandlerMap.erase(WSResponse::MakeMessageKey(group, msgType));
}

void SocketClient::RegisterPBMessageHandler(messages::EPBMType type, MessageHandler handler)
{
    const std::lock_guard lock(handlersMutex);
    if (!protoBufMessageHandlerMap.emplace(type, std::move(handler)).second)
        throw InvalidOperationError("PB Message handler already registered for PBMType: " + EPBMType_Name(type));
}

void SocketClient::UnRegisterPBMessageHandler(messages::EPBMType type)
{
    const std::lock_guard lock(handlersMutex);
    protoBufMessageHandlerMap.erase(type);
}

// Takes no lock, unlike the handler maps: onAckMessage uses this map during Update, so sending
// with a callback belongs on that thread too.
void SocketClient::RegisterAckCallback(int messageID, Callback callback)
{
    if (!ackHandlerMap.emplace(messageID, std::move(callback)).second)
        throw InvalidOperationError(AlreadyRegistered + std::to_string(messageID));
}

void SocketClient::Send(const std::string& group, const std::string& type, const Json& payload, Callback ackCallback)
{
    // Leaves before the message is built, so no id is used up and the callback is dropped
    // uncalled.
    if (!webSocket)
        return;
    const WSMessage message(group, type, payload, static_cast<bool>(ackCallback));
    // Only a message with a callback has an id. The callback is stored before the send, so that
    // even an immediate ack finds it.
    if (message.id)
        RegisterAckCallback(*message.id, std::move(ackCallback));
    webSocket->SendText(message.ToJson());
}

void SocketClient::SendLogin(const std::string& sessionID, const std::string& sessionKey)
{
    Send("login", "login", Json::Object{{"sessionId", sessionID}, {"sessionKey", sessionKey}});
}

void SocketClient::SendConnectToRoom()
{
    // An empty object rather than null, which WSMessage refuses.
    Send("relay", "connect", Json::Object());
}

// Serialises twice: the message becomes the content bytes of an envelope, and SendPBMEnvelope then
// serialises the envelope.
void SocketClient::SendPBM(messages::EPBMType msgType, const google::protobuf::Message& pbmMessage)
{
    messages::EnvelopePBM envelope;
    envelope.set_group(messages::RELAY);
    envelope.set_type(msgType);
    envelope.set_content(PBMUtil::Serialize(pbmMessage));
    SendPBMEnvelope(envelope);
}

void SocketClient::SendPBMEnvelope(const messages::EnvelopePBM& envelope)
{
    if (webSocket)
        SendBytes(PBMUtil::Serialize(envelope));
}

void SocketClient::TickKeepAlive()
{
    const std::int64_t now = Clock::Now().Ticks();
    // A gap of exactly 150,000,000 ticks, 15 seconds, is still too short; one tick more sends. The
    // time is stored even when there is no socket and SendPBM drops the message.
    if (now - lastKeepAliveSent <= KEEP_ALIVE_TIME_THRESHOLD)
        return;
    lastKeepAliveSent = now;
    SendPBM(messages::KEEP_ALIVE, messages::KeepAlivePBM());
}

void SocketClient::SendBytes(std::string bytes)
{
    Require(webSocket, "WebSocket").SendBinary(std::move(bytes));
}

void SocketClient::log(const std::string& msg) const
{
    if (loggerCB)
        loggerCB(fmt::format("[SocketClient {:>2}] {}", clientID, msg));
}

void SocketClient::log(const std::string& prefix, const std::string& msg) const
{
    log(prefix + "  : " + msg);
}

void SocketClient::Attach(Event<>& event, EventAction handler)
{
    if (webSocket)
        event += std::move(handler);
}

void SocketClient::SendProbe(std::string_view type, const std::string& text)
{
    // Built by hand, without an id. Dump quotes and escapes the text, so a ping of hi gives
    // {"group":"ping", "type": "ping", "payload":"hi"}.
    Require(webSocket, "WebSocket")
        .SendText(fmt::format(R"({{"group":"ping", "type": "{}", "payload":{}}})", type, Json(text).Dump()));
}

// Logs at once on the socket's thread, but raises the event from the queue, so its handlers run in
// Update.
void SocketClient::OnConnectionEvent(const char* name, Event<>& event)
{
    log(name);
    wsMessageQueue.Queue([raise = Callback(this, [&event] { event(); })] { raise(); }, name);
}

template <class Key>
void SocketClient::Dispatch(const std::map<Key, MessageHandler>& handlers, const Key& key, std::string payload)
{
    // Registration may happen on another thread during the lookup. The handler is copied into the
    // queue and called later without this lock, so it may itself register or unregister handlers.
    // A frame with no handler is dropped silently.
    const std::lock_guard lock(handlersMutex);
    if (const auto found = handlers.find(key); found != handlers.end())
        wsMessageQueue.Queue([handler = found->second, payload = std::move(payload)] { handler(payload); },
                             "room message");
}

void SocketClient::OnTextFrame(const std::string& text)
{
    if (netLogEnabled)
        log("websocket_MessageReceived: " + text);
    try
    {
        const auto response = FromJson<WSResponse>(Json::Parse(text));
        // A frame without a payload reaches its handler as an empty string.
        Dispatch(messageHandlerMap, response.GetMessageKey(), response.payload.value_or(""));
    }
    catch (const Error& error)
    {
        log(fmt::format("websocket_MessageReceived: failure! {}", error.what()));
    }
}

void SocketClient::OnBinaryFrame(const std::string& bytes)
{
    try
    {
        const auto envelope = PBMUtil::Deserialize<messages::EnvelopePBM>(bytes);
        if (netLogEnabled)
            log(fmt::format("websocket_DataReceived! env={} data={:02X}", EPBMType_Name(envelope.type()),
                            fmt::join(AsBytes(bytes), "-")));
        Dispatch(protoBufMessageHandlerMap, envelope.type(), envelope.content());
    }
    catch (const FormatError& error)
    {
        log(fmt::format("SocketClient, error reading envelope: {}", error.what()));
    }
    catch (const InvalidOperationError&)
    {
        // The queue is full, so the frame is dropped.
    }
}

void SocketClient::onAckMessage(const std::string& payload)
{
    const Json id = Json::Parse(payload).ValueOr("messageId", nullptr);
    if (id.GetKind() != Json::Kind::Int32)
        return;
    const auto found = ackHandlerMap.find(id.AsInt());
    if (found == ackHandlerMap.end())
        return log("onAckMessage: Received ack for unregistered msg ID: " + id.Dump());

    try
    {
        // The entry is removed only after the callback returns; if it throws, the entry stays and
        // the error is logged.
        found->second();
        UnRegisterAckCallback(id.AsInt());
    }
    catch (const std::exception& error)
    {
        log(fmt::format("onAckMessage: Error in ACK callback: {}", error.what()));
    }
}

void SocketClient::onSamplePBM(const std::string& content)
{
    log("onSamplePBM");
    log("Received Sample Message, Name: " + PBMUtil::Deserialize<messages::SamplePBM>(content).name());
}

} // namespace glimmets::Quarb
