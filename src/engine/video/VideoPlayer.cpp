#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoDecoder.h"

namespace engine
{
namespace
{

std::shared_ptr<VideoDecoder> OpenAtFirstFrame(const HttpResponse& response)
{
    if (response.error || response.status != 200)
        throw IoError(fmt::format("The video could not be fetched (status {})", response.status));
    auto decoder = std::make_shared<VideoDecoder>(response.body);
    if (!decoder->NextFrame())
        throw FormatError("The video has no pictures");
    return decoder;
}

} // namespace

REGISTER_TYPE(VideoPlayer, Component);

void VideoPlayer::Describe(Type<VideoPlayer>& type)
{
    type.Field("url", &VideoPlayer::url);
}

void VideoPlayer::Prepare()
{
    Stop();
    download = Http::Send({.url = url});
}

void VideoPlayer::Play()
{
    if (!decoder && !download)
        Prepare();
    wantsToPlay = true;
}

void VideoPlayer::Stop()
{
    if (download)
        std::exchange(download, nullptr)->Abort();
    decoder.reset();
    wantsToPlay = false;
    secondsIntoFrame = 0;
}

Handle<Texture> VideoPlayer::GetTexture() const
{
    return texture.get();
}

void VideoPlayer::Update()
{
    if (download && download->IsDone())
        FinishPreparing();
    else if (IsPlaying())
        Advance(Time::UnscaledDeltaTime());
}

void VideoPlayer::FinishPreparing()
{
    try
    {
        decoder = OpenAtFirstFrame(std::exchange(download, nullptr)->Response());
    }
    catch (const Error& error)
    {
        Stop();
        failed(error.what());
        return;
    }
    texture = std::make_shared<Texture>(Image(decoder->Width(), decoder->Height()));
    if (const auto surface = GetComponent<Renderer>())
        surface->GetMaterial().SetMainTexture(GetTexture());
    ShowFrame();
    prepared();
}

void VideoPlayer::Advance(double seconds)
{
    secondsIntoFrame += seconds;
    if (secondsIntoFrame < decoder->SecondsPerFrame())
        return;
    bool hasFrame = true;
    for (; hasFrame && secondsIntoFrame >= decoder->SecondsPerFrame(); secondsIntoFrame -= decoder->SecondsPerFrame())
        hasFrame = decoder->NextFrame();
    ShowFrame();
    if (hasFrame)
        return;
    Stop();
    endReached();
}

void VideoPlayer::ShowFrame()
{
    decoder->CopyPicture(texture->EditPixels());
}

} // namespace engine
