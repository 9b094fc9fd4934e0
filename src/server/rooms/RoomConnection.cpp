// The WebSocket on which a player logs in, takes the seat that the matchmaker holds, and talks to the room.

#include "RoomMessages.pb.h"
#include "engine/core/Errors.h"
#include "server/core/Routes.h"
#include "server/core/Throttle.h"
#include "server/rooms/Matchmaker.h"

namespace server
{
namespace
{

constexpr std::size_t MaxChatBytes = 1024;

/// What each player has said in the rooms lately, held to the same allowance as the chat's
/// (`ServerOptions::chatLines`).
struct RoomChatLines
{
    explicit RoomChatLines(Context& context) : lines(context.options.chatLines) {}
    Throttle lines;
};

/// The binary frames that each player has sent in the rooms lately (`ServerOptions::roomUpdates`).
struct RoomUpdates
{
    explicit RoomUpdates(Context& context) : frames(context.options.roomUpdates) {}
    Throttle frames;
};

/// A frame that cannot be served is answered with an exception frame, and changes nothing. Until a login has
/// succeeded, only a login is answered: whatever else a stranger sends gets nothing back. A player's binary frames,
/// served or refused, come at a pace: one that comes faster waits unread until it is due.
class RoomConnection : public SocketHandler
{
public:
    RoomConnection(Context& context, std::shared_ptr<Socket> socket, AddressKey address)
        : context(context), socket(std::move(socket)), address(std::move(address))
    {
    }

    Wait OnText(const std::string& text) override
    {
        Serve([&] { HandleText(Json::Parse(text)); });
        return {};
    }

    Wait OnBinary(const std::string& bytes) override
    {
        if (session)
        {
            Throttle& frames = context.State<RoomUpdates>().frames;
            const std::string key = std::to_string(session->account);
            if (const Timestamp wait = frames.Wait(key, context.Now()); wait > 0)
                return Wait(wait);
            frames.Take(key, context.Now());
        }
        Serve([&] { HandleEnvelope(bytes); });
        return {};
    }

    void OnClose() override { LeaveRoom(); }

private:
    void Serve(const std::function<void()>& handle)
    {
        try
        {
            handle();
        }
        catch (const std::exception&)
        {
            if (!session)
                return;
            const Refusal refusal = Refusal::FromCurrentException("a room frame");
            if (!refusal.bound.empty())
                context.bounds.Note({.bound = refusal.bound, .address = address, .account = refusal.account});
            socket->SendText(RoomFrame("room", "exception",
                                       Json::Object{{"errorCode", refusal.code}, {"errorMessage", refusal.what()}}));
        }
    }

    void HandleText(const Json& frame)
    {
        const Json* id = frame.Find("id");
        const std::optional<int> toAcknowledge = id && !id->IsNull() ? std::optional(id->AsInt()) : std::nullopt;
        const std::string key = frame.At("group").AsString() + ":" + frame.At("type").AsString();
        const std::string payload = frame.At("payload").AsString();

        if (key == "login:login")
            LogIn(Json::Parse(payload));
        else if (!session)
            return;
        else if (key == "ping:ping" || key == "ping:echo")
            socket->SendText(frame.Dump());
        else if (key == "relay:connect")
            JoinRoom();
        else if (key == "relay:chat")
            Chat(Json::Parse(payload).At("message").AsString());
        else if (key == "relay:leaveRoom")
            LeaveRoom();
        else
            throw Refusal("UnknownMessage", "There is no such message");

        if (toAcknowledge)
            socket->SendText(RoomFrame("ack", "ack", Json::Object{{"messageId", *toAcknowledge}}));
    }

    void HandleEnvelope(const std::string& bytes)
    {
        messages::EnvelopePBM envelope;
        if (!envelope.ParseFromString(bytes))
            throw Refusal("BadEnvelope", "The frame is not an envelope");
        if (envelope.type() == messages::SYNC_OBJ_UPDATE)
            RequireRoom().Update(seat, envelope.content());
        else if (envelope.type() != messages::KEEP_ALIVE)
            throw Refusal("UnknownMessage", "There is no such message");
    }

    void LogIn(const Json& credentials)
    {
        if (session)
            throw Refusal("LoggedIn", "This connection is logged in already");
        session = Sessions::FindGame(context, credentials.At("sessionId").AsString(),
                                     credentials.At("sessionKey").AsString());
        if (session)
            socket->MarkLoggedIn(session->account);
        socket->SendText(RoomFrame("login", "login", Json::Object{{"result", session ? "success" : "failure"}}));
    }

    void JoinRoom()
    {
        if (!session)
            throw Refusal("NotLoggedIn", "Log in first");
        const std::shared_ptr<Room> matched = context.State<Matchmaker>().RoomOf(session->account);
        if (!matched)
            throw Refusal("NoMatch", "No seat is held for you");
        const int held = *matched->SeatOf(session->account);
        if (matched->IsTaken(held))
            throw Refusal("Seated", "You are in a room already");

        matched->Join(held, {session->socialId, Account(context, session->account).DisplayName(), socket});
        room = matched;
        seat = held;
    }

    // The sender is the one who logged in, whatever the frame claims.
    void Chat(const std::string& message)
    {
        if (message.size() > MaxChatBytes)
            throw Refusal("TooLong", "The message is too long");
        Room& seated = RequireRoom();
        if (!context.State<RoomChatLines>().lines.Take(std::to_string(session->account), context.Now()))
            throw Refusal("TooFast", "You are sending lines too fast. Wait a moment, then try again.")
                .By("chatLines", session->account);
        seated.Chat(seat, message);
    }

    void LeaveRoom()
    {
        if (room)
            std::exchange(room, nullptr)->Leave(seat, context.Now());
    }

    Room& RequireRoom() const
    {
        if (!room)
            throw Refusal("NotInRoom", "You are in no room");
        return *room;
    }

    Context& context;
    std::shared_ptr<Socket> socket;
    /// Where its frames come from, for the log.
    const AddressKey address;
    std::optional<Session> session;
    std::shared_ptr<Room> room;
    int seat = 0;
};

const SocketRoute rooms{"/rooms", [](Context& context, const HttpRequest& request, std::shared_ptr<Socket> socket) {
                            return std::make_unique<RoomConnection>(context, std::move(socket), request.address);
                        }};

} // namespace
} // namespace server
