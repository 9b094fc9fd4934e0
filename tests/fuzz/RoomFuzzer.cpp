// Feeds room and chat frames to the server from a seated player, and binary room messages to the game's readers. The
// first byte chooses the kind of frame. Either side may refuse its input, and do nothing worse.

#include "RoomMessages.pb.h"
#include "engine/core/Log.h"
#include "engine/io/Bytes.h"
#include "game/services/rooms/GameRoom.h"
#include "game/services/rooms/PBMUtil.h"
#include "game/services/rooms/SocketClient.h"
#include "game/services/rooms/WSMessage.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "server/core/Routes.h"
#include "server/rooms/Matchmaker.h"

namespace
{

using namespace engine;

// Hands the server's binary frames to a game's room, so that it has objects for the input to aim at.
struct GameSide : server::Socket
{
    void SendText(std::string) override {}
    void SendBinary(std::string bytes) override { Receive(bytes); }
    void SendShared(std::shared_ptr<const std::string>) override {}
    void Close() override {}
    void MarkLoggedIn(int64_t) override {}

    // Passes the content of create, update and destroy envelopes to the room's synced objects and
    // drops other types. It serves both the server's own frames, through SendBinary, and fuzzed
    // input.
    void Receive(const std::string& bytes)
    {
        const auto envelope = glimmets::ProtobufMessages::PBMUtil::Deserialize<messages::EnvelopePBM>(bytes);
        if (envelope.type() == messages::SYNC_OBJ_CREATE)
            room.SyncObjects().onSyncObjCreatePBM(envelope.content());
        else if (envelope.type() == messages::SYNC_OBJ_UPDATE)
            room.SyncObjects().onSyncObjUpdatePBM(envelope.content());
        else if (envelope.type() == messages::SYNC_OBJ_DESTROY)
            room.SyncObjects().onSyncObjDestroyPBM(envelope.content());
    }

    // Declared before the room, which is constructed with a reference to it.
    glimmets::Quarb::SocketClient client;
    glimmets::GameRoom room{client};
};

void Feed(server::Context& context, int kind, const std::string& frame)
{
    // Made for the first input and kept for the whole process, so later inputs reuse one account
    // and session. The sockets below are new for each input.
    static const server::AccountId account = server::Accounts::Create(context, "fuzzer").Id();
    static const server::SessionKeys keys = server::Sessions::Open(context, account, "fuzzer", "device");
    const auto game = std::make_shared<GameSide>();
    const auto rooms = (*server::SocketRoute::Find("/rooms"))(context, {}, game);
    const auto chat = (*server::SocketRoute::Find("/chat"))(context, {}, game);

    // The order matters: the player is matched first, then logs in with the session's keys, then
    // connects to the relay, so that the frame arrives from a player who is already seated.
    context.State<server::Matchmaker>().Quickmatch(account, "default", context.Now());
    rooms->OnText(server::RoomFrame(
        "login", "login", Json::Object{{"sessionId", std::to_string(keys.id)}, {"sessionKey", keys.gameKey}}));
    rooms->OnText(server::RoomFrame("relay", "connect", Json::Object()));

    const std::function<void()> feeders[] = {
        [&] { rooms->OnText(frame); },
        [&] { rooms->OnBinary(frame); },
        [&] { chat->OnText(frame); },
        [&] { game->Receive(frame); },
        [&] {
            FromJson<glimmets::Quarb::WSResponse>(Json::Parse(frame))
                .GetPayloadObject<glimmets::rooms::JoinedRoomResponse>();
        },
    };
    try
    {
        // The first byte is reduced by the five feeders: 7 % 5 = 2 sends the frame to the chat as
        // text.
        feeders[kind % std::size(feeders)]();
    }
    catch (const std::runtime_error&)
    {
    }
    // Reached after a refused frame too, so that the next input does not meet connections left
    // open by this one.
    rooms->OnClose();
    chat->OnClose();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static server::Server target({.dataFolder = "fuzz-data", .content = "content", .durable = false});
    Log::SetPrintedLevel(LogLevel::Exception);
    // An empty input has no byte to choose by, and size - 1 would wrap around to a huge length.
    if (size > 0)
        target.Transact(
            [&](server::Context& context) { Feed(context, data[0], std::string(AsText({data + 1, size - 1}))); });
    return 0;
}
