#include "engine/video/VideoDecoder.h"

#include "engine/core/Errors.h"
#include "engine/render/Image.h"

#include <theora/theoradec.h>

namespace engine
{
namespace
{

constexpr unsigned maxSide = 4096;
constexpr int headerCount = 3;
constexpr std::string_view theoraSignature = "\x80theora";

std::uint8_t ToChannel(int scaled)
{
    return static_cast<std::uint8_t>(std::clamp((scaled + 128) >> 8, 0, 255));
}

} // namespace

struct VideoDecoder::Streams
{
    Streams()
    {
        ogg_sync_init(&file);
        th_info_init(&info);
        th_comment_init(&comment);
    }

    ~Streams()
    {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&video);
        ogg_sync_clear(&file);
    }

    bool NextPage(ogg_page& page)
    {
        int result = 0;
        while ((result = ogg_sync_pageout(&file, &page)) < 0)
        {
            // Skipped some damaged bytes.
        }
        return result == 1;
    }

    bool FindVideo()
    {
        for (ogg_page page; NextPage(page) && ogg_page_bos(&page);)
        {
            if (std::string_view(reinterpret_cast<const char*>(page.body), page.body_len).starts_with(theoraSignature))
                return ogg_stream_init(&video, ogg_page_serialno(&page)) == 0 && ogg_stream_pagein(&video, &page) == 0;
        }
        return false;
    }

    bool NextPacket(ogg_packet& packet)
    {
        for (ogg_page page; ogg_stream_packetout(&video, &packet) != 1;)
        {
            if (!NextPage(page))
                return false;
            // Refuses the pages of other streams.
            ogg_stream_pagein(&video, &page);
        }
        return true;
    }

    bool ReadHeaders()
    {
        for (int i = 0; i < headerCount; ++i)
        {
            ogg_packet packet;
            if (!NextPacket(packet) || th_decode_headerin(&info, &comment, &setup, &packet) <= 0)
                return false;
        }
        return info.frame_width <= maxSide && info.frame_height <= maxSide && info.fps_numerator > 0;
    }

    ogg_sync_state file{};
    ogg_stream_state video{};
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
};

VideoDecoder::VideoDecoder(const std::string& file) : streams(std::make_unique<Streams>())
{
    const long size = static_cast<long>(file.size());
    if (char* buffer = ogg_sync_buffer(&streams->file, size))
    {
        std::ranges::copy(file, buffer);
        ogg_sync_wrote(&streams->file, size);
    }
    if (streams->FindVideo() && streams->ReadHeaders())
        streams->decoder = th_decode_alloc(&streams->info, streams->setup);
    if (!streams->decoder)
        throw FormatError("The video is not Ogg Theora");
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const
{
    return static_cast<int>(streams->info.pic_width);
}

int VideoDecoder::Height() const
{
    return static_cast<int>(streams->info.pic_height);
}

double VideoDecoder::SecondsPerFrame() const
{
    return static_cast<double>(streams->info.fps_denominator) / streams->info.fps_numerator;
}

bool VideoDecoder::NextFrame()
{
    ogg_packet packet;
    if (!streams->NextPacket(packet))
        return false;
    // A damaged packet leaves the previous picture standing.
    th_decode_packetin(streams->decoder, &packet, nullptr);
    return true;
}

void VideoDecoder::CopyPicture(Image& image) const
{
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(streams->decoder, planes);
    const int chromaShiftX = planes[1].width < planes[0].width;
    const int chromaShiftY = planes[1].height < planes[0].height;
    const int left = static_cast<int>(streams->info.pic_x);
    const int top = static_cast<int>(streams->info.pic_y);
    const int right = left + Width();

    auto out = image.Pixels().begin();
    for (int y = top; y < top + Height(); ++y)
    {
        const unsigned char* lumaRow = planes[0].data + y * planes[0].stride;
        const unsigned char* blueRow = planes[1].data + (y >> chromaShiftY) * planes[1].stride;
        const unsigned char* redRow = planes[2].data + (y >> chromaShiftY) * planes[2].stride;
        for (int x = left; x < right; ++x)
        {
            // BT.601, in 8-bit fixed point.
            const int luma = 298 * (lumaRow[x] - 16);
            const int blue = blueRow[x >> chromaShiftX] - 128;
            const int red = redRow[x >> chromaShiftX] - 128;
            *out++ = {ToChannel(luma + 409 * red), ToChannel(luma - 100 * blue - 208 * red),
                      ToChannel(luma + 516 * blue)};
        }
    }
}

} // namespace engine
