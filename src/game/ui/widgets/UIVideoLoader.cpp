/*
 * Play hides the picture and starts preparing; the player's events do the rest. `prepared` shows
 * the picture and starts it, `failed` stops it and brings the loading animation back, and
 * `endReached` calls the completion callback, which a failure does not.
 */
#include "game/ui/widgets/UIVideoLoader.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"

namespace glimmets
{

REGISTER_TYPE(UIVideoLoader, Component);

void UIVideoLoader::Describe(Type<UIVideoLoader>& type)
{
    type.Field("video", &UIVideoLoader::video);
    type.Field("loadingAnimation", &UIVideoLoader::loadingAnimation);
}

void UIVideoLoader::Awake()
{
    video->prepared += {this, &UIVideoLoader::OnPrepared};
    video->failed += {this, &UIVideoLoader::OnError};
    video->endReached += {this, [this] { onComplete(); }};
    // The player's object is kept active; ShowVideo hides the picture through the renderer and the
    // texture widget, whichever of them exist.
    video->GetObject().SetActive(true);
    ShowVideo(false);
}

void UIVideoLoader::Play(const std::string& url)
{
    ShowVideo(false);
    video->SetUrl(url);
    video->Prepare();
}

void UIVideoLoader::OnPrepared()
{
    ShowVideo(true);
    video->Play();
}

void UIVideoLoader::OnError()
{
    video->Stop();
    ShowVideo(false);
}

void UIVideoLoader::ShowVideo(bool shown)
{
    loadingAnimation->SetActive(!shown);
    if (const auto videoRenderer = video->GetComponent<Renderer>())
        videoRenderer->SetEnabled(shown);
    if (const auto widget = video->GetComponent<TextureWidget>())
        widget->SetMainTexture(shown ? video->GetTexture() : nullptr);
}

} // namespace glimmets
