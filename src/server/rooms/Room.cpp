/*
 * Keeps one room's seats and sends the frames that keep its clients in step. A seat goes from
 * empty to reserved (Reserve) to taken (Join), and back to empty through Leave or a lapsed
 * reservation. Chat, Update and Leave act on a seat that Join has filled, so it has to come before
 * them. Text frames are JSON, while the synchronised objects travel as binary envelopes built by
 * the helpers at the top.
 */
#include "server/rooms/Room.h"

#include "RoomMessages.pb.h"
#include "engine/io/Binary.h"
#include "server/core/Refusal.h"

namespace server
{
namespace
{

// The end is inclusive: a seat reserved at time t lapses only once now is past t plus two minutes.
constexpr Timestamp ReservationLength = 2 * Minute;

// These numbers go over the wire, counted from 0 by position: SocialId is 0 and DisplayName is 4.
// Reordering the entries changes the protocol.
enum UserStateField
{
    SocialId,
    RoomId,
    SeatIndex,
    ConnectionStatus,
    DisplayName
};
enum SampleField
{
    SampleValue,
    SampleTime
};

// The content is already serialised, so a message is encoded twice: first itself, then as the
// bytes inside the envelope.
std::string Envelope(messages::EPBMType type, std::string content)
{
    messages::EnvelopePBM envelope;
    envelope.set_type(type);
    envelope.set_group(messages::RELAY);
    envelope.set_content(std::move(content));
    return envelope.SerializeAsString();
}

// The kind is sent as the enumerator's name, not its number, so renaming one in the proto file
// changes the frame. The owner is a seat index.
std::string CreateFrame(messages::ESyncObjectType kind, int32_t id, int owner, std::string state)
{
    messages::SyncObjCreatePBM create;
    create.set_type(messages::ESyncObjectType_Name(kind));
    create.set_id(id);
    create.set_owner_id(owner);
    create.set_initial_state(std::move(state));
    return Envelope(messages::SYNC_OBJ_CREATE, create.SerializeAsString());
}

std::string DestroyFrame(int32_t id)
{
    messages::SyncObjDestroyPBM destroy;
    destroy.set_id(id);
    return Envelope(messages::SYNC_OBJ_DESTROY, destroy.SerializeAsString());
}

} // namespace

// The payload is dumped to text first and then embedded as a string, so the receiver has to parse
// twice, as the connection does with incoming frames.
std::string RoomFrame(std::string_view group, std::string_view type, const Json& payload)
{
    return Json(Json::Object{{"group", group}, {"type", type}, {"payload", payload.Dump()}}).Dump();
}

// A lapsed reservation still counts here until DropLapsedReservations has cleared it.
std::optional<int> Room::SeatOf(AccountId account) const
{
    for (int seat = 0; seat < SeatCount; ++seat)
        if (seats[seat] && seats[seat]->account == account)
            return seat;
    return std::nullopt;
}

// A held seat counts as well, so a room that waits for its first player is not empty.
bool Room::IsEmpty() const
{
    return std::ranges::none_of(seats, [](const auto& seat) { return seat.has_value(); });
}

// Takes the lowest free seat without looking for one that the account already has, so the caller
// asks SeatOf first.
bool Room::Reserve(AccountId account, Timestamp now)
{
    const auto free = std::ranges::find_if(seats, [](const auto& seat) { return !seat; });
    if (free == seats.end())
        return false;
    *free = Seat{account, now + ReservationLength};
    return true;
}

void Room::DropLapsedReservations(Timestamp now)
{
    // A taken seat keeps its old reservedUntil. Without the test for a player, everyone would lose
    // their seat two minutes after the reservation.
    for (std::optional<Seat>& seat : seats)
        if (seat && !seat->player && seat->reservedUntil < now)
            seat.reset();
}

void Room::Join(int seat, Player player)
{
    // Throws if the index is out of range or nothing is reserved there. Whether the seat is
    // already taken is for the caller to check.
    Seat& own = seats.at(seat).value();
    own.player = std::move(player);
    // Ids only count up: the first player gets 1 and 2, the next 3 and 4, and a refilled seat gets
    // new ones.
    own.stateId = nextObjectId++;
    own.sampleId = nextObjectId++;

    // The seat comes first: it tells the client which of the objects are its own.
    SocketAt(seat).SendText(RoomFrame(
        "room", "joinedRoom",
        Json::Object{
            {"messageGroup", "room"}, {"messageType", "joinedRoom"}, {"roomInfo", Info()}, {"userSeatIndex", seat}}));
    // The newcomer is in this list too. If seats 0 and 1 are taken and seat 2 joins, seat 2 gets
    // six create frames, its own two included, and the others get two each.
    for (const int other : TakenSeats())
    {
        Introduce(other, SocketAt(seat));
        if (other != seat)
            Introduce(seat, SocketAt(other));
    }
}

void Room::Leave(int seat, Timestamp now)
{
    const std::vector<int> present = TakenSeats();
    const Seat& own = seats.at(seat).value();
    const std::string farewell =
        RoomFrame("room", "userLeft", Json::Object{{"userID", own.player->socialId}, {"seatIndex", seat}});
    // Undoes what Introduce did, for both objects of the owner.
    const auto withdraw = [&](int owner, Socket& listener) {
        listener.SendBinary(DestroyFrame(seats[owner]->stateId));
        listener.SendBinary(DestroyFrame(seats[owner]->sampleId));
    };
    for (const int other : present)
    {
        withdraw(other, SocketAt(seat));
        if (other == seat)
            continue;
        withdraw(seat, SocketAt(other));
        SocketAt(other).SendText(farewell);
    }
    // This comes last, because the frames above read the ids and the player from the seat that is
    // cleared here.
    seats[seat].reset();
    lastLeftAt = now;
}

void Room::Chat(int seat, const std::string& message)
{
    // One copy for everyone, which a seat that has too much to read leaves out.
    const auto frame = std::make_shared<const std::string>(
        RoomFrame("room", "chat",
                  Json::Object{{"source", seats[seat]->player->socialId}, {"message", message}, {"isStatus", false}}));
    // The sender gets the line as well.
    for (const int listener : TakenSeats())
        SocketAt(listener).SendShared(frame);
}

void Room::Update(int seat, std::string_view block)
{
    Seat& own = seats.at(seat).value();
    engine::BinaryReader reader(engine::AsBytes(block));
    // Checked before anything is written, so neither the seat's state object nor another player's
    // sample can be changed this way.
    if (reader.ReadInt32() != own.sampleId)
        throw Refusal("NotOwner", "That object is not yours to change");

    // Clients send values without field numbers, so the length has to tell which of the two fields are there.
    const std::size_t length = reader.Remaining();
    // After the id, 4 bytes are a value, 8 a time, and 12 a value followed by a time. Any other
    // length, such as 0 or 5, is refused.
    const bool hasValue = length == sizeof(int32_t) || length == sizeof(int32_t) + sizeof(int64_t);
    const bool hasTime = length == sizeof(int64_t) || length == sizeof(int32_t) + sizeof(int64_t);
    if (!hasValue && !hasTime)
        throw Refusal("BadUpdate", "The update does not fit the object");
    if (hasValue)
        own.sampleValue = reader.ReadInt32();
    if (hasTime)
        own.sampleTime = reader.ReadInt64();

    // One copy for all the others, which a seat that has too much to read leaves out, as it does the room's lines.
    const auto frame = std::make_shared<const std::string>(Envelope(messages::SYNC_OBJ_UPDATE, SampleBlock(seat)));
    // The frame holds both fields with their numbers, even if only one was sent. A reserved seat
    // has no socket, so IsTaken must come before SocketAt.
    for (int listener = 0; listener < SeatCount; ++listener)
        if (listener != seat && IsTaken(listener))
            SocketAt(listener).SendSharedBinary(frame);
}

// Reserved seats are not in memberCount. Room 7 is named "room-7" and has the code "7".
Json Room::Info() const
{
    const std::string name = fmt::format("room-{}", id);
    return Json::Object{{"createdAt", FormatUtc(createdAt)},
                        {"controllerID", 0},
                        {"roomID", id},
                        {"roomName", name},
                        {"roomCode", std::to_string(id)},
                        {"arenaID", arena},
                        {"contentID", arena},
                        {"memberCount", static_cast<int>(TakenSeats().size())},
                        {"memberMax", SeatCount},
                        {"lastUserLeftTimeStamp", lastLeftAt ? Json(*lastLeftAt) : Json()},
                        {"chatRoomName", name}};
}

std::vector<int> Room::TakenSeats() const
{
    std::vector<int> taken;
    for (int seat = 0; seat < SeatCount; ++seat)
        if (IsTaken(seat))
            taken.push_back(seat);
    return taken;
}

void Room::Introduce(int seat, Socket& listener) const
{
    listener.SendBinary(CreateFrame(messages::USER_SYNCOBJ, seats[seat]->stateId, seat, UserStateBlock(seat)));
    listener.SendBinary(CreateFrame(messages::SAMPLE_SYNCOBJ, seats[seat]->sampleId, seat, SampleBlock(seat)));
}

// The object's id comes first, then each field's number followed by its value. Nothing marks a
// value's width, so the reader must know that the room id has 64 bits and the seat index 32.
std::string Room::UserStateBlock(int seat) const
{
    const Seat& own = *seats[seat];
    engine::BinaryWriter block;
    block.WriteInt32(own.stateId);
    block.WriteInt32(SocialId);
    block.WriteString(own.player->socialId);
    block.WriteInt32(RoomId);
    block.WriteInt64(id);
    block.WriteInt32(SeatIndex);
    block.WriteInt32(seat);
    block.WriteInt32(ConnectionStatus);
    block.WriteInt32(messages::CONNECTED);
    block.WriteInt32(DisplayName);
    block.WriteString(own.player->displayName);
    return std::string(engine::AsText(block.Buffer()));
}

std::string Room::SampleBlock(int seat) const
{
    const Seat& own = *seats[seat];
    engine::BinaryWriter block;
    block.WriteInt32(own.sampleId);
    block.WriteInt32(SampleValue);
    block.WriteInt32(own.sampleValue);
    block.WriteInt32(SampleTime);
    block.WriteInt64(own.sampleTime);
    return std::string(engine::AsText(block.Buffer()));
}

} // namespace server
