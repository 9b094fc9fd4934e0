/*
 * Plays a tiny Theora video from a stub HTTP server and checks the shown colours and the events
 * raised. The clip is encoded in memory, and the fixture gathers the player's events in one
 * string, so their order and number can be compared. PlayReply sets the reply before it starts the
 * player, then lets the background work finish and steps a frame.
 */
#include "engine/net/BackgroundWork.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/StubHttpServer.h"

#include <theora/theoraenc.h>

namespace engine
{
namespace
{

// Half a second of red and half a second of blue, 32 pixels square.
std::string RedThenBlueVideo()
{
    constexpr int side = 32;
    th_info info;
    th_info_init(&info);
    info.frame_width = info.frame_height = info.pic_width = info.pic_height = side;
    info.fps_numerator = 2;
    info.fps_denominator = 1;
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_comment comment{};
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    ogg_packet packet;
    const auto writePacket = [&] {
        ogg_stream_packetin(&stream, &packet);
        // Flushing puts the packet out without waiting for a page to fill. The page points into
        // the stream's own memory, so its bytes are copied at once.
        for (ogg_page page; ogg_stream_flush(&stream, &page);)
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    };
    // The header packets must all precede the first picture.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0)
        writePacket();
    for (const auto& color : {std::array{81, 90, 240}, std::array{41, 240, 110}})
    {
        unsigned char pixels[3][side * side];
        th_ycbcr_buffer planes;
        for (int i = 0; i < 3; ++i)
        {
            std::ranges::fill(pixels[i], color[i]);
            // The two colour planes are 16 by 16 but keep the row stride of 32, so only the first
            // half of each row is used.
            planes[i] = {i == 0 ? side : side / 2, i == 0 ? side : side / 2, side, pixels[i]};
        }
        th_encode_ycbcr_in(encoder, planes);
        th_encode_packetout(encoder, 0, &packet);
        writePacket();
    }
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return file;
}

class VideoTest : public EngineTest
{
protected:
    VideoTest()
    {
        player->prepared += {player.Get(), [this] { heard += "prepared "; }};
        player->failed += {player.Get(), [this](const std::string&) { heard += "failed "; }};
        player->endReached += {player.Get(), [this] { heard += "ended "; }};
        player->SetUrl(server.Url() + "/video/portal.ogv");
    }

    void PlayReply(int status, const std::string& body)
    {
        server.Reply(status, body);
        player->Play();
        BackgroundWork::WaitUntilIdle();
        Step();
    }

    Color32 Shown() const { return player->GetTexture()->Pixels().At(16, 16); }

    StubHttpServer server;
    Handle<VideoPlayer> player = Spawn<VideoPlayer>();
    std::string heard;
};

TEST_F(VideoTest, ShowsEachPictureInItsTimeAndEndsOnce)
{
    PlayReply(200, RedThenBlueVideo());
    RunFor(0.4f);
    // Lossy coding and the conversion to RGB shift the colours slightly, hence limits instead of
    // exact values.
    EXPECT_TRUE(Shown().r > 240 && Shown().b < 15);
    RunFor(0.5f);
    // At 0.9 seconds the second picture, shown from 0.5 to 1, is still up and the end not yet
    // reached.
    EXPECT_TRUE(Shown().r < 15 && Shown().b > 240);
    EXPECT_EQ(heard, "prepared ");
    RunFor(1);
    EXPECT_EQ(heard, "prepared ended ");
}

TEST_F(VideoTest, AMissingOrDamagedVideoFailsAndNeverEnds)
{
    PlayReply(404, "");
    // A good status is not enough: a video cut off after 200 bytes fails as well, once for its own
    // play.
    PlayReply(200, RedThenBlueVideo().substr(0, 200));
    RunFor(2);
    EXPECT_EQ(heard, "failed failed ");
}

} // namespace
} // namespace engine
