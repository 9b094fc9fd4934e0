// Fetches an Ogg Theora video from a URL and plays it, without sound, on the renderer of its own object. It goes by
// real time, and raises its events from its update.
#pragma once

#include "engine/scene/Component.h"

namespace engine
{

class HttpCall;
class Texture;
class VideoDecoder;

class VideoPlayer : public Component
{
public:
    static void Describe(Type<VideoPlayer>& type);

    const std::string& Url() const { return url; }
    void SetUrl(std::string value) { url = std::move(value); }

    // Drops the current video and fetches the one at the URL; ends in `prepared` or `failed`.
    void Prepare();
    bool IsPrepared() const { return decoder != nullptr; }
    // Prepares first, if need be.
    void Play();
    void Stop();
    bool IsPlaying() const { return IsPrepared() && wantsToPlay; }
    // The current picture, which outlasts the video's end. Empty until the first video is prepared.
    Handle<Texture> GetTexture() const;

    Event<> prepared;
    Event<const std::string&> failed;
    Event<> endReached;

private:
    void Update() override;
    void OnDisable() override { Stop(); }
    void FinishPreparing();
    void Advance(double seconds);
    void ShowFrame();

    std::string url;
    std::shared_ptr<HttpCall> download;
    std::shared_ptr<VideoDecoder> decoder;
    std::shared_ptr<Texture> texture;
    bool wantsToPlay = false;
    double secondsIntoFrame = 0;
};

} // namespace engine
