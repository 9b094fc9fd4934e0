// The device's chat: one WebSocket to the server's chat rooms, which it opens again whenever it is lost. It answers
// the game by object and method name, always in a later frame than the call.

#include "device/DeviceSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifetime.h"
#include "engine/core/ThreadPool.h"
#include "engine/net/BackgroundWork.h"
#include "engine/net/WebSocket.h"
#include "engine/platform/NativeBridge.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"

namespace device
{
namespace
{

using namespace engine;

constexpr double ReconnectSeconds = 5;
// Our server answers at once: an answer still missing this long, in real time, after the last request is not waited
// for any more.
constexpr auto AnswerPatience = std::chrono::seconds(5);

struct ChatSetup
{
    std::string url;
    std::string receiver;
    std::string onConnect;
    std::string onRoom;
    std::string onMessage;
};

// With no host of its own, chat is served by the game's server.
std::string ChatUrl(const std::string& host, const std::string& port)
{
    if (!host.empty())
        return fmt::format("wss://{}:{}/chat", host, port);
    if (!ServerUrl().starts_with("http"))
        throw InvalidOperationError("The device has not been told of a server");
    return "ws" + ServerUrl().substr(std::strlen("http")) + "/chat";
}

class ChatLink : public Tracked
{
public:
    ChatLink(ChatSetup chatSetup, std::string token)
        : setup(std::move(chatSetup)), token(std::move(token)), socket(setup.url, MakeHandlers())
    {
        Open();
    }

    void Send(const Json& frame) { socket.SendText(frame.Dump()); }

    // A line said with no room to hear it, or on a lost connection that has not been noticed yet, would be dropped
    // unseen; the caller is told instead, and may say it again.
    void Say(const std::string& body)
    {
        if (!roomJoined || socket.GetState() != WebSocket::State::Open)
            throw IoError("The chat is offline: the line was not sent");
        Send(Json::Object{{"op", "say"}, {"body", body}});
    }

    void Join(const std::string& room)
    {
        // A closed socket drops what is sent; it is opened again in its own time.
        if (const WebSocket::State state = socket.GetState();
            state == WebSocket::State::Connecting || state == WebSocket::State::Open)
            answers.Expect();
        Send(Json::Object{{"op", "join"}, {"room", room}});
    }

    void ReconnectWhenDue()
    {
        answers.GiveUpWhenOverdue();
        if (reconnectAt && Clock::Uptime() >= *reconnectAt)
            Open();
    }

private:
    WebSocket::Handlers MakeHandlers()
    {
        const Callback onClosed(this, &ChatLink::OnClosed);
        const Delegate<void(const std::string&)> onFrame(this, &ChatLink::OnFrame);
        return {.closed =
                    [this, onClosed] {
                        MainThread::Post(onClosed);
                        answers.Drop();
                    },
                .text =
                    [this, onFrame](const std::string& text) {
                        MainThread::Post([=] { onFrame(text); });
                        answers.Heard(text);
                    }};
    }

    void Open()
    {
        reconnectAt.reset();
        answers.Drop();
        answers.Expect();
        socket.Open();
        Send(Json::Object{{"op", "connect"}, {"token", token}});
    }

    void OnClosed()
    {
        roomJoined.reset();
        reconnectAt = Clock::Uptime() + TimeSpan::FromSeconds(ReconnectSeconds);
        Tell(setup.onConnect, Json::Object{{"host", setup.url}, {"error", "The connection was lost"}});
    }

    void OnFrame(const std::string& text)
    {
        const Json frame = Json::Parse(text, "a chat frame");
        const std::string& event = frame.At("event").AsString();
        if (event == "connected")
            Tell(setup.onConnect, Json::Object{{"host", setup.url}, {"error", ""}});
        else if (event == "joined" || event == "left")
            OnRoomChange(event == "joined", frame.At("roomName").AsString());
        else if (event == "message")
            OnLine(frame);
    }

    void OnRoomChange(bool joined, const std::string& roomName)
    {
        if (joined)
            roomJoined = roomName;
        else
        {
            newestLineIn.clear();
            if (roomJoined == roomName)
                roomJoined.reset();
        }
        Tell(setup.onRoom, Json::Object{{"direction", joined ? "Joined" : "Left"}, {"roomName", roomName}});
    }

    // After a reconnection the server sends the room's history again, much of which the game still shows. A line
    // without an id is the server's word to this device alone, which is never sent again.
    void OnLine(const Json& line)
    {
        if (const Json* id = line.Find("id"))
        {
            std::int64_t& newest = newestLineIn[line.At("roomName").AsString()];
            if (id->AsInt64() <= newest)
                return;
            newest = id->AsInt64();
        }
        Tell(setup.onMessage, line);
    }

    void Tell(const std::string& method, const Json& notification) const
    {
        Scenes::SendMessage(setup.receiver, method, notification.Dump());
    }

    // The server answers a connect or a join with a round of frames that the game acts on as a whole: a move to another
    // room is announced as the new room joined and then the old one left, upon which the game asks for the new room
    // again. Until a round has come in, the chat counts as work under way, so that a loop stepped by hand does not
    // show the screen between the frames of one answer. Heard on the socket's thread, after the frame is posted.
    class Answers
    {
    public:
        void Expect()
        {
            const std::scoped_lock lock(mutex);
            ++unanswered;
            askedAt = std::chrono::steady_clock::now();
            if (!work)
                work = std::make_unique<BackgroundWork>();
        }

        // What comes after that is still taken in, but no longer waited for.
        void GiveUpWhenOverdue()
        {
            const std::scoped_lock lock(mutex);
            if (work && std::chrono::steady_clock::now() - askedAt >= AnswerPatience)
            {
                unanswered = 0;
                roomToLeave.reset();
                work.reset();
            }
        }

        void Heard(const std::string& text)
        {
            std::string event;
            std::string room;
            try
            {
                const Json frame = Json::Parse(text, "a chat frame");
                event = frame.At("event").AsString();
                if (const Json* name = frame.Find("roomName"))
                    room = name->AsString();
            }
            catch (const Error&)
            {
                // The game's side reports the frame; it answers nothing.
            }
            const std::scoped_lock lock(mutex);
            if (event == "connected")
                unanswered = std::max(unanswered - 1, 0);
            else if (event == "joined")
            {
                unanswered = std::max(unanswered - 1, 0);
                if (const std::string previous = std::exchange(currentRoom, room);
                    !previous.empty() && previous != room)
                    roomToLeave = previous;
            }
            else if (event == "left")
            {
                if (currentRoom == room)
                    currentRoom.clear();
                if (roomToLeave == room)
                    roomToLeave.reset();
            }
            if (unanswered == 0 && !roomToLeave)
                work.reset();
        }

        // A closed connection answers nothing more, and the next one starts in no room.
        void Drop()
        {
            const std::scoped_lock lock(mutex);
            unanswered = 0;
            roomToLeave.reset();
            currentRoom.clear();
            work.reset();
        }

    private:
        std::mutex mutex;
        int unanswered = 0;
        std::string currentRoom;
        std::optional<std::string> roomToLeave;
        std::chrono::steady_clock::time_point askedAt;
        std::unique_ptr<BackgroundWork> work;
    };

    Answers answers;
    ChatSetup setup;
    std::string token;
    std::optional<TimeSpan> reconnectAt;
    // The room that this connection has joined, as the game has heard.
    std::optional<std::string> roomJoined;
    std::map<std::string, std::int64_t> newestLineIn;
    WebSocket socket;
};

RunState<ChatSetup> setup;
RunState<std::unique_ptr<ChatLink>> activeLink;

void ReconnectWhenDue()
{
    if (*activeLink)
        (*activeLink)->ReconnectWhenDue();
}

const FrameSystem reconnection(FramePhase::EndOfFrame, ReconnectWhenDue);

// The server knows the player's id and name from the token, so it is told neither.
const NativeExport chat("Chat", [](NativeMethods& methods) {
    using Text = const std::string&;
    methods.Add("tarnwickChat_Setup", [](Text host, Text port, Text /*domain*/, Text /*systemUserName*/, Text receiver,
                                         Text onConnect, Text onRoom, Text onMessage) {
        *setup = {ChatUrl(host, port), receiver, onConnect, onRoom, onMessage};
    });
    methods.Add("tarnwickChat_Connect", [](Text /*userId*/, Text token, Text /*gameName*/) {
        *activeLink = std::make_unique<ChatLink>(*setup, token);
    });
    methods.Add("tarnwickChat_JoinRoom",
                [](Text room, Text /*nickname*/) { Require(*activeLink, "chat connection").Join(room); });
    methods.Add("tarnwickChat_SendMessage", [](Text body) { Require(*activeLink, "chat connection").Say(body); });
});

} // namespace
} // namespace device
