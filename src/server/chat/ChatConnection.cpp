// The WebSocket of the device's chat, and the token that opens it. Frames are JSON objects:
//
//     to the server    {"op": "connect", "token"}   {"op": "join", "room"}   {"op": "say", "body"}
//     to the device    {"event": "connected"}   {"event": "joined" or "left", "roomName"}
//                      {"event": "message", "id", "roomName", "nickname", "body", "timestamp"}
//
// A line without an id is the chat's own word to this device alone, such as that its player is saying too much.
//
// A frame that is malformed or not allowed closes the connection. Connects and joins come at a pace
// (`ServerOptions::chatJoins`): one that comes faster waits, and the socket is read no further until it is due.

#include "engine/core/Strings.h"
#include "engine/io/Digest.h"
#include "server/chat/ChatRooms.h"

namespace server
{
namespace
{

constexpr int MaxLineLength = 256;

const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS chat_tokens (
        session_id INTEGER PRIMARY KEY REFERENCES sessions(id) ON DELETE CASCADE,
        digest TEXT NOT NULL UNIQUE))"};

void IssueToken(Call& call, Json& hello)
{
    const std::string token = engine::Digest::RandomToken();
    call.db.Execute("INSERT OR REPLACE INTO chat_tokens VALUES (?, ?)", call.session.id, engine::Digest::Sha256(token));
    hello["chatAuthToken"] = token;
    hello["chatRoomInstanceName"] = ChatRooms::GlobalRoom;
}

class ChatConnection : public SocketHandler
{
public:
    ChatConnection(Context& context, std::shared_ptr<Socket> socket, AddressKey address)
        : context(context), rooms(context.State<ChatRooms>()), socket(std::move(socket)), address(std::move(address))
    {
    }

    Wait OnText(const std::string& text) override
    {
        const Json frame = Json::Parse(text);
        const std::string op = frame.At("op").AsString();
        // Counted for the account that the connection was last seen to speak for, which needs no lookup; a connection
        // that has not connected yet can join nothing.
        if ((op == "connect" || op == "join") && account)
            if (const Timestamp wait = rooms.TakeJoin(account); wait > 0)
                return Wait(wait);
        if (op == "connect")
            Connect(frame.At("token").AsString());
        else if (op == "join")
            Join(engine::Strings::ToLower(frame.At("room").AsString()));
        else if (op == "say")
            Say(frame.At("body").AsString());
        else
            throw Refusal("UnknownMessage", "There is no such message");
        return {};
    }

    Wait OnBinary(const std::string&) override { throw Refusal("UnknownMessage", "Chat frames are text"); }
    void OnClose() override { rooms.StopListening(socket); }

private:
    void Connect(const std::string& token)
    {
        tokenDigest = engine::Digest::Sha256(token);
        socket->MarkLoggedIn(Speaker().Id());
        socket->SendText(Json(Json::Object{{"event", "connected"}}).Dump());
    }

    // Looked up for every frame, because signing in moves a session to another account.
    Account Speaker()
    {
        const SqlValue found = context.db.Scalar(
            "SELECT account_id FROM sessions JOIN chat_tokens ON session_id = id WHERE digest = ?", tokenDigest);
        if (found.IsNull())
            throw Refusal("BadToken", "The chat token is not valid", Refusal::Unauthorized);
        account = found.Int();
        return Account(context, account);
    }

    // On hearing that it left a room the game empties its list of lines and asks for its preferred room again. So
    // the new room is announced first, to become the preferred one, and its history waits for that second request.
    void Join(const std::string& wanted)
    {
        const AccountId listener = Speaker().Id();
        const std::string previous =
            std::exchange(room, rooms.MayUse(listener, wanted) ? wanted : ChatRooms::GlobalRoom);
        Announce("joined", room);
        if (!previous.empty() && previous != room)
        {
            rooms.StopListening(socket);
            isListening = false;
            Announce("left", previous);
            return;
        }
        if (!std::exchange(isListening, true))
            rooms.SendHistory(*socket, room);
        rooms.Listen(socket, listener, room);
    }

    /// A line said too soon, or while the room is busy, is dropped; the speaker hears so once, until a line gets
    /// through again.
    void Say(const std::string& body)
    {
        const Account speaker = Speaker();
        if (!rooms.MayUse(speaker.Id(), room) || engine::Strings::IsBlank(body))
            return;
        if (const ChatRooms::Turn turn = rooms.MaySpeak(speaker.Id(), address, room); turn != ChatRooms::Turn::Granted)
        {
            context.bounds.Note({.bound = turn == ChatRooms::Turn::TooSoon ? "chatLines" : "chatRoom",
                                 .address = address,
                                 .account = speaker.Id()});
            if (!std::exchange(isHeldBack, true))
                rooms.Tell(*socket, room,
                           turn == ChatRooms::Turn::TooSoon
                               ? "You are sending lines too fast. Wait a moment, then try again."
                               : "The chat is busy. Wait a moment, then try again.");
            return;
        }
        isHeldBack = false;
        rooms.Post(room, speaker.DisplayName(), engine::Strings::Utf16Truncate(body, MaxLineLength));
    }

    void Announce(const char* event, const std::string& name)
    {
        socket->SendText(Json(Json::Object{{"event", event}, {"roomName", name}}).Dump());
    }

    Context& context;
    ChatRooms& rooms;
    std::shared_ptr<Socket> socket;
    /// Where the player is, which shares the room with others behind it.
    const AddressKey address;
    std::string tokenDigest;
    /// Whom the token spoke for when last looked up.
    AccountId account = 0;
    std::string room;
    bool isListening = false;
    bool isHeldBack = false;
};

const HelloFields chatFields{"chat", IssueToken};
const SocketRoute chat{"/chat", [](Context& context, const HttpRequest& request, std::shared_ptr<Socket> socket) {
                           return std::make_unique<ChatConnection>(context, std::move(socket), request.address);
                       }};

} // namespace
} // namespace server
