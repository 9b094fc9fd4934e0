// Plays a video from a URL, with a loading animation in its place until it is ready or after it has failed.
#pragma once

#include "engine/video/VideoPlayer.h"
#include "game/Prelude.h"

namespace glimmets
{

class UIVideoLoader : public Component
{
public:
    static void Describe(Type<UIVideoLoader>& type);

    void Play(const std::string& url);
    void SetOnComplete(Callback callback) { onComplete = std::move(callback); }

private:
    void Awake() override;
    void OnPrepared();
    void OnError();
    void ShowVideo(bool shown);

    /// On an object with a renderer or a texture widget.
    Handle<VideoPlayer> video;
    Handle<SceneObject> loadingAnimation;
    Callback onComplete;
};

} // namespace glimmets
