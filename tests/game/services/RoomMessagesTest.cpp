/*
 * Checks the room messages at the level of bytes, then feeds such messages to a GameRoom and looks
 * at the objects it holds. Protobuf messages carry the creation and destruction of objects, while
 * the state inside them is a plain block of 32-bit integers and raw text, built by Block. The
 * object tests call the room's handlers directly, so nothing has to arrive through the socket
 * client.
 */
#include "RoomMessages.pb.h"
#include "engine/io/Digest.h"
#include "game/services/rooms/GameRoom.h"
#include "game/services/rooms/PBMUtil.h"
#include "game/services/rooms/SocketClient.h"
#include "game/services/rooms/WSMessage.h"
#include "game/services/sync/SyncField.h"
#include "support/EngineTest.h"

namespace glimmets
{
namespace
{

using namespace engine;
using namespace messages;
using namespace ProtobufMessages;

TEST(RoomMessagesTest, WritesTheBytesThatThePeersExpect)
{
    EnvelopePBM envelope;
    EXPECT_EQ(PBMUtil::Serialize(envelope), "");
    envelope.set_type(KEEP_ALIVE);
    envelope.set_group(RELAY);
    EXPECT_EQ(Digest::ToHex(PBMUtil::Serialize(envelope)), "08031002");
    // A field that was set is written even when empty: tag 1a followed by length 00.
    envelope.set_content("");
    EXPECT_EQ(Digest::ToHex(PBMUtil::Serialize(envelope)), "080310021a00");

    SyncObjCreatePBM create;
    create.set_owner_id(-1);
    // A negative number is widened to 64 bits before it is encoded, so -1 takes ten bytes after
    // the tag 18.
    EXPECT_EQ(Digest::ToHex(PBMUtil::Serialize(create)), "18ffffffffffffffffff01");
    EXPECT_EQ(Quarb::WSMessage("relay", "connect", Json::Object(), false).ToJson(),
              R"({"group":"relay","type":"connect","payload":"{}","id":null})");
}

TEST(RoomMessagesTest, ReadingIsStrictAboutEnumerationsAndKeepsWhatItDoesNotKnow)
{
    // In turn: an enumeration value of 8 that the type does not have, a text that claims 5 bytes
    // but has 1, and a bad value one level down, inside a nested message.
    EXPECT_THROW(PBMUtil::Deserialize<EnvelopePBM>("\x08\x08"), FormatError);
    EXPECT_THROW(PBMUtil::Deserialize<EnvelopePBM>("\x1a\x05z"), FormatError);
    EXPECT_THROW(PBMUtil::Deserialize<SamplePBM>("\x22\x02\x10\x09"), FormatError);
    EXPECT_EQ(PBMUtil::Deserialize<EnvelopePBM>("\x1a\x01x\x1a\x01y").content(), "xy");
    // Field 5 is unknown to this message. It is kept and written after the known field 6, so the
    // two change places.
    EXPECT_EQ(PBMUtil::Serialize(PBMUtil::Deserialize<UserStateData>("\x28\x01\x30\x01")), "\x30\x01\x28\x01");
    EXPECT_EQ(PBMUtil::GetSyncObjTypeFromString("user_syncobj"), INVALID);
}

TEST(SyncFieldTest, DatesTravelAsWholeMillisecondsSince1970RoundedDown)
{
    const DateTime epoch = DateTime::UnixEpoch();
    const std::pair<DateTime, std::int64_t> cases[] = {
        {epoch + TimeSpan::FromSeconds(1), 1000},
        {epoch - TimeSpan(1), -1},
        {epoch + TimeSpan::FromMilliseconds(1.5), 1},
        {DateTime(0, DateTimeKind::Utc), -62'135'596'800'000},
    };
    for (const auto& [time, milliseconds] : cases)
    {
        BinaryWriter writer;
        Quarb::SyncFieldDate(0, time).EncodeUpdates(writer);
        EXPECT_EQ(BinaryReader(writer.Buffer()).ReadInt64(), milliseconds) << time.ToString(DateTime::WireFormat);
    }

    Quarb::SyncFieldDate field(0);
    BinaryWriter writer;
    writer.WriteInt64(-1);
    BinaryReader reader(writer.Buffer());
    field.DecodeUpdates(reader);
    EXPECT_EQ(field.Value(), epoch - TimeSpan::FromMilliseconds(1));
}

class SyncObjectsTest : public EngineTest
{
protected:
    // Puts the numbers first and the text last without a length, so a caller must include the
    // length among the numbers, as with the 3 before "Zed".
    static std::string Block(std::initializer_list<int> numbers, std::string_view tail = {})
    {
        BinaryWriter writer;
        for (const int number : numbers)
            writer.WriteInt32(number);
        writer.WriteBytes(AsBytes(tail));
        return std::string(AsText(writer.Buffer()));
    }

    void Create(const char* kind, int id, const std::string& state)
    {
        SyncObjCreatePBM create;
        create.set_type(kind);
        create.set_id(id);
        // The server owns the object, so changes made on this side, such as SetDisplayName below,
        // have no effect.
        create.set_owner_id(Quarb::SyncObject::SERVER_OWNER_ID);
        create.set_initial_state(state);
        room.SyncObjects().onSyncObjCreatePBM(create.SerializeAsString());
    }

    Quarb::SocketClient client;
    // Built from client, which therefore has to be declared first.
    GameRoom room{client};
};

TEST_F(SyncObjectsTest, AUserStateFillsItsSeatUntilDestroyed)
{
    // Object ID 7, then field 2, the seat, set to 3, then field 4, the display name, with length 3
    // and its text.
    Create("USER_SYNCOBJ", 7, Block({7, 2, 3, 4, 3}, "Zed"));
    ASSERT_TRUE(room.Users()[3]);
    room.Users()[3]->SetDisplayName("not mine to change");
    EXPECT_EQ(room.Users()[3]->DisplayName(), "Zed");

    room.SyncObjects().onSyncObjDestroyPBM("\x08\x07");
    EXPECT_FALSE(room.Users()[3]);
    EXPECT_FALSE(room.SyncObjects().getSyncHost(7));
}

TEST_F(SyncObjectsTest, BadMessagesKeepWhatWasThere)
{
    Create("USER_SYNCOBJ", 7, Block({7, 2, 99}));
    const auto user = room.SyncObjects().getSyncHostsByType<UserState>(USER_SYNCOBJ).at(0);

    ExpectError("Duplicate Object ID");
    Create("SAMPLE_SYNCOBJ", 7, Block({7}));
    EXPECT_THROW(Create("ROOM_SYNCOBJ", 8, Block({8})), KeyNotFoundError);
    EXPECT_THROW(Create("USER_SYNCOBJ", 8, ""), FormatError);
    EXPECT_EQ(room.SyncObjects().getSyncHost(7), user);
    // Neither failed creation leaves a half-made object under its ID.
    EXPECT_FALSE(room.SyncObjects().getSyncHost(8));

    // A good pair, an index past the last field, and a text that is cut short.
    room.SyncObjects().onSyncObjUpdatePBM(Block({7, 2, 1, 50, 4, 1000}, "x"));
    EXPECT_EQ(user->SeatIndex(), 1);
    EXPECT_EQ(user->DisplayName(), "");
}

} // namespace
} // namespace glimmets
